#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Another program, started without a shell. It never outlives the thread that started it.
class ChildProcess {
 public:
  /// Throws std::system_error. A program that can't be run ends at once, with status 127.
  ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  /// Asks the program to stop, and waits until it has.
  ~ChildProcess();

  /// The next line of its standard output; nothing if that ends or stays silent for `limit`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds limit) const;
  /// Waits for its end, and returns whether it succeeded.
  bool Wait() { return ExitStatus() == 0; }
  /// Waits for its end, and returns the status that it exited with: none if a signal ended it.
  std::optional<int> ExitStatus();
  /// Ends it as a crash would.
  void Kill();
  /// Holds it still, as a stalled machine would, until `Resume`. Meanwhile the system still
  /// takes what peers send to it and their hang-ups.
  void Pause();
  void Resume();

 private:
  void Stop(int signal);

  int id_ = -1;  ///< -1 once it has ended.
  int output_ = -1;
};

}  // namespace platform
