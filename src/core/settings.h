#pragma once

#include <cstdint>
#include <string>

#include "platform/endpoint.h"

namespace core {

/// The settings of the build; cmake/Settings.cmake describes each and holds its default.
struct Settings {
  std::string save_key;
  std::string departure_node;
  std::string client_id;
  std::string date_url;
  std::string server_host;
  std::uint16_t server_port = 0;
  std::int32_t check_value = 0;
  std::string share_key;
  std::int32_t any_day_stamp = 0;
  std::string shrine_code;

  void UseServer(const platform::Endpoint& address) {
    server_host = address.host;
    server_port = address.port;
  }
};

/// The values that this program was built with.
Settings BuildSettings();

/// The values that the running game uses.
Settings& GameSettings();

}  // namespace core
