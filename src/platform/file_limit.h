#pragma once

namespace platform {

/// Lets this process have as many files and sockets open as the system allows it.
void RaiseOpenFileLimit();

}  // namespace platform
