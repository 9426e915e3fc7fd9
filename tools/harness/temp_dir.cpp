/*
 * Makes the folder with mkdtemp and removes it in the destructor.
 */
#include "harness/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace harness {

TempDir::TempDir() {
  // Must be writable, since mkdtemp replaces the six X in place.
  std::string name = std::filesystem::temp_directory_path() / "shuanglan-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempDir::~TempDir() {
  // A destructor must not throw, so a failed removal is dropped.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace harness
