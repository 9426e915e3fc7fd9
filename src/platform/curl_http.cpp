/*
 * Wraps each web request in its own libcurl multi handle, so that it can advance without blocking.
 * The constructor only sets the transfer up; Poll drives it and keeps the outcome once it is over.
 * CurlHttp holds the library's global state, so it must outlive its requests.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/log.h"

namespace platform {
namespace {

constexpr long kTimeoutMilliseconds = 5000;

class CurlRequest : public engine::HttpRequest {
 public:
  explicit CurlRequest(const std::string& url) {
    curl_easy_setopt(transfer_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT_MS, kTimeoutMilliseconds);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // threads.
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    // A proxy would look for the embedded server on its own machine.
    if (url.starts_with("http://127.")) curl_easy_setopt(transfer_, CURLOPT_PROXY, "");
    // Or giving up would wait for a name lookup that hangs.
    curl_easy_setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer_, CURLOPT_WRITEFUNCTION, &RefuseBody);
    curl_multi_add_handle(driver_, transfer_);
  }
  CurlRequest(const CurlRequest&) = delete;
  ~CurlRequest() override {
    // The transfer must leave the driver before either is freed.
    curl_multi_remove_handle(driver_, transfer_);
    curl_easy_cleanup(transfer_);
    curl_multi_cleanup(driver_);
  }

  std::optional<engine::HttpResponse> Poll() override {
    // The driver hands out its closing message only once, so later polls must use the stored
    // outcome.
    if (outcome_) return outcome_;
    int running = 0;
    if (curl_multi_perform(driver_, &running) != CURLM_OK || running == 0) outcome_ = Outcome();
    return outcome_;
  }

 private:
  // Taking 0 bytes makes libcurl abort at the first piece of the body, after the headers have
  // arrived.
  static std::size_t RefuseBody(char*, std::size_t, std::size_t, void*) { return 0; }

  engine::HttpResponse Outcome() const {
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(driver_, &queued);
    // Without a message, for instance when the transfer was never added, the request counts as
    // failed.
    const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
    // A write error is what RefuseBody causes, so it means an answer with a body; CURLE_OK means
    // one without. The HTTP status is not looked at.
    if (code != CURLE_OK && code != CURLE_WRITE_ERROR) {
      engine::Log(fmt::format("A web request failed: {}", curl_easy_strerror(code)));
      return {};
    }
    engine::HttpResponse response{.answered = true};
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(transfer_, CURLH_HEADER, -1, header)) != nullptr;) {
      response.headers.emplace_back(header->name, header->value);
    }
    return response;
  }

  CURLM* driver_ = curl_multi_init();
  CURL* transfer_ = curl_easy_init();
  std::optional<engine::HttpResponse> outcome_;
};

}  // namespace

CurlHttp::CurlHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }
CurlHttp::~CurlHttp() { curl_global_cleanup(); }

std::unique_ptr<engine::HttpRequest> CurlHttp::Get(const std::string& url) {
  return std::make_unique<CurlRequest>(url);
}

}  // namespace platform
