#pragma once

#include "engine/services.h"

namespace platform {

/// Requests that advance only when polled, and give up after five seconds. Only the headers of
/// the answer are fetched.
class CurlHttp : public engine::Http {
 public:
  CurlHttp();
  CurlHttp(const CurlHttp&) = delete;
  ~CurlHttp() override;

  std::unique_ptr<engine::HttpRequest> Get(const std::string& url) override;
};

}  // namespace platform
