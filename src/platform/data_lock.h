#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second game off a data directory, where each would save over the other's progress.
/// The system lifts the lock when the program ends, however it ends.
class DataLock {
 public:
  /// Throws std::runtime_error when the folder is taken. One that can't be made or locked at all
  /// is let pass: the game reports each write that fails.
  explicit DataLock(const std::filesystem::path& folder);
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;
  ~DataLock();

 private:
  int handle_ = -1;
};

}  // namespace platform
