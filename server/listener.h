#pragma once

#include <functional>

#include "platform/endpoint.h"
#include "server/session.h"

namespace server {

/// Serves games, and web requests for the date, on one port and one thread until the process is
/// asked to stop. `on_listening` gets the address, whose port is a free one if 0 was asked for.
/// Throws std::system_error when it can't listen.
void Listen(const platform::Endpoint& address, Lobby& lobby,
            const std::function<void(const platform::Endpoint&)>& on_listening);

}  // namespace server
