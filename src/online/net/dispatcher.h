#pragma once

#include "online/net/protocol.h"

namespace online {

/// Runs the handler of a server's message; an unknown type has none. A handler that can't read
/// its message throws a std::exception, which drops the connection.
void Dispatch(InPut message);

}  // namespace online
