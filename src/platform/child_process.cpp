/*
 * Starts a program with its output on a pipe and looks after it until it has been reaped. The
 * constructor forks, Become turns the copy into the program, and ReadLine takes its output. A
 * valid id_ means that the child has not been waited for, and each signal depends on that.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr int kCannotRun = 127;

/// Runs in the forked copy of a program with threads, so it makes system calls only.
[[noreturn]] void Become(char* const* argv, int output, pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // If the parent died before prctl took effect, no signal would ever come. The changed parent id
  // shows that case.
  if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0) {
    closefrom(STDERR_FILENO + 1);
    execv(argv[0], argv);
  }
  _exit(kCannotRun);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program.string());
  std::vector<char*> argv;
  // Built before the fork, because the copy must not allocate. The pointers lead into `arguments`,
  // which must not change from here on.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  const pid_t parent = getpid();
  id_ = fork();
  if (id_ == 0) Become(argv.data(), ends[1], parent);
  // Saved now, since close may change errno.
  const int error = errno;
  // While this end stayed open here, ReadLine would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
  if (id_ < 0) {
    close(output_);
    throw std::system_error(error, std::generic_category(), program.string());
  }
}

ChildProcess::~ChildProcess() {
  Stop(SIGTERM);
  close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds limit) const {
  std::string line;
  pollfd output{.fd = output_, .events = POLLIN};
  char letter = 0;
  // Reads single bytes, so nothing beyond the line is taken from the next call. The limit starts
  // anew with each byte.
  while (poll(&output, 1, static_cast<int>(limit.count())) > 0 && read(output_, &letter, 1) == 1) {
    if (letter == '\n') return line;
    line += letter;
  }
  return std::nullopt;
}

std::optional<int> ChildProcess::ExitStatus() {
  if (id_ < 0) return std::nullopt;
  // Cleared before waiting, so that no later signal reaches a reused id. A second call returns
  // nothing, which makes Wait return false.
  const pid_t id = std::exchange(id_, -1);
  int status = 0;
  while (waitpid(id, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

void ChildProcess::Kill() { Stop(SIGKILL); }

void ChildProcess::Pause() {
  // With an id of -1, kill would signal every process that it may.
  if (id_ >= 0) kill(id_, SIGSTOP);
}

void ChildProcess::Resume() {
  if (id_ >= 0) kill(id_, SIGCONT);
}

void ChildProcess::Stop(int signal) {
  if (id_ < 0) return;
  kill(id_, signal);
  // One that is paused would never see the signal.
  Resume();
  Wait();
}

}  // namespace platform
