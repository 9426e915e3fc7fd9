/*
 * Takes an exclusive flock on a file in the folder and keeps its handle open for the object's
 * life.
 */
#include "platform/data_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

DataLock::DataLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // A file of its own, because every write locks the folder itself.
  handle_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // Only EWOULDBLOCK leads to the throw. The handle is closed by hand there, since a throwing
  // constructor runs no destructor.
  if (handle_ < 0 || flock(handle_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(handle_);
  throw std::runtime_error(
      fmt::format("The game is already running with the saves in {}.", folder.string()));
}

DataLock::~DataLock() {
  if (handle_ >= 0) close(handle_);
}

}  // namespace platform
