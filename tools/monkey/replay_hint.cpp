#include "monkey/replay_hint.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace monkey {
namespace {

/// Kept where a signal handler can reach it.
char replay_hint[1024];

void OnCrash(int) {
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, replay_hint, std::strlen(replay_hint));
  _exit(1);
}

}  // namespace

void PrintOnCrash(const std::string& hint) {
  std::snprintf(replay_hint, sizeof replay_hint, "%s", hint.c_str());
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
    // A handler already there is ours from an earlier round, or the sanitizer's: its report, with
    // the stack, ends in abort(), whose handler is ours, so the hint still comes after it.
    struct sigaction present {};
    sigaction(signal, nullptr, &present);
    const bool handled = (present.sa_flags & SA_SIGINFO) != 0 ||
                         (present.sa_handler != SIG_DFL && present.sa_handler != SIG_IGN);
    if (!handled) std::signal(signal, OnCrash);
  }
}

}  // namespace monkey

// Makes the sanitizers end in abort(), so that their reports are followed by the hint too.
// NOLINTBEGIN: the sanitizers fix these names.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// NOLINTEND
