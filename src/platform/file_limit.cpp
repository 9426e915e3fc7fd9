/*
 * Raises the soft limit on open files to the hard one, ignoring failure.
 */
#include "platform/file_limit.h"

#include <sys/resource.h>

namespace platform {

void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace platform
