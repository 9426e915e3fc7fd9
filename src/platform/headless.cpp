/*
 * Stands in for the devices of a machine: Headless implements the engine's interfaces itself and
 * hands them to its Machine together with the fonts, data and account. Time and account outcomes
 * advance only through BeginFrame.
 */
#include "platform/headless.h"

#include <fmt/chrono.h>

#include "platform/asset_store.h"
#include "platform/draw/font_faces.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kSoundsKept = 512;
constexpr auto kFirstMoment = std::chrono::sys_days{2025y / 1 / 1} + 12h;

class AnsweredRequest : public engine::HttpRequest {
 public:
  explicit AnsweredRequest(engine::HttpResponse response) : response_(std::move(response)) {}
  // The answer is there at the first poll, and polling again gives the same one.
  std::optional<engine::HttpResponse> Poll() override { return response_; }

 private:
  engine::HttpResponse response_;
};

/// Early enough to be the same day in Greenwich and in China, where it is noon.
std::string HttpDate(std::chrono::year_month_day day) {
  // Midnight UTC plus 4 hours: 1 January 2025 gives "Wed, 01 Jan 2025 04:00:00 GMT".
  const std::time_t moment = std::chrono::system_clock::to_time_t(std::chrono::sys_days{day} + 4h);
  return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(moment));
}

}  // namespace

Headless::Headless(const std::filesystem::path& data_dir)
    : now(kFirstMoment),
      data_(data_dir),
      assets_(std::make_unique<AssetStore>()),
      fonts_(std::make_unique<FontFaces>()),
      machine_{{*fonts_, *this, *this, *this, *this, *this, *this}, data_, account_, account_} {}

// Defined here because the header only declares AssetStore and FontFaces, and deleting them needs
// their full types.
Headless::~Headless() = default;

void Headless::BeginFrame(float frame_time) {
  // The clock moves first, so outcomes delivered below already see the new time.
  now += std::chrono::round<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(frame_time));
  account_.Deliver();
}

std::optional<std::string> Headless::Text(std::string_view path) {
  const auto stand_in = texts.find(path);
  return stand_in == texts.end() ? assets_->Text(path) : stand_in->second;
}

bool Headless::HasSprite(std::string_view path) { return assets_->HasSprite(path); }
bool Headless::HasSound(std::string_view path) { return assets_->HasSound(path); }

void Headless::Play(std::string_view path, float /*volume*/) {
  // At 512 sounds the older half goes at once, leaving 256 before the new one is added.
  if (sounds.size() >= kSoundsKept) sounds.erase(sounds.begin(), sounds.end() - kSoundsKept / 2);
  sounds.emplace_back(path);
}

std::unique_ptr<engine::HttpRequest> Headless::Get(const std::string& /*url*/) {
  engine::HttpResponse response;
  if (date) response = {true, {{"Date", HttpDate(*date)}}};
  return std::make_unique<AnsweredRequest>(std::move(response));
}

}  // namespace platform
