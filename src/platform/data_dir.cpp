/*
 * Reads and writes files by names relative to a root folder. The methods that take such a name
 * pass it through Resolve first, and a refused name never reaches the file system. Write replaces
 * a file as a whole: the content goes to a draft beside it, is synced, and is then renamed over
 * the old file. Failures come back as results and are not thrown.
 */
#include "platform/data_dir.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int file, std::string_view content) {
  // A write may take only part of the content, or be interrupted before it takes any. The loop
  // goes on with whatever is left.
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file) == 0 ? std::error_code{} : LastError();
}

/// The draft's name is always the same, so that the next write takes up what a crash left.
std::error_code ReplaceThroughDraft(const fs::path& path, std::string_view content) {
  const std::string draft = path.string() + ".new";
  // O_TRUNC clears an earlier draft, and O_NOFOLLOW refuses a symbolic link in its place. Only the
  // owner gets access.
  const int file =
      open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return LastError();
  std::error_code error = WriteAndSync(file, content);
  if (close(file) != 0 && !error) error = LastError();
  // Renamed only after a complete sync and close. Until then the old file is untouched, and after
  // an error only the draft is removed.
  if (!error) fs::rename(draft, path, error);
  if (error) unlink(draft.c_str());
  return error;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastError();
  // Where the file system can, this keeps two running games out of each other's draft…
  flock(folder, LOCK_EX);
  error = ReplaceThroughDraft(path, content);
  // …and this makes the rename survive a power cut.
  fsync(folder);
  // This also gives up the lock, so it must come after the rename.
  close(folder);
  return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file gives an empty string, not nothing. A file that can't be opened, or has shrunk
  // since its size was taken, fails here.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

fs::path DataDir::DefaultRoot() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, as it would depend on the working directory.
  if (data_home && *data_home == '/') return fs::path(data_home) / "shuanglan";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/shuanglan";
}

std::string DataDir::InAccount(std::string_view account_id, std::string_view file) {
  std::string name;
  // The character is unsigned because isalnum must not be given a negative value. Others are
  // written in hex, so "a/b.c" becomes "a%2Fb%2Ec" and stays one folder. "%" itself is escaped
  // too, which keeps different ids apart.
  for (const unsigned char c : account_id) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '+' || c == '=') {
      name += static_cast<char>(c);
    } else {
      name += fmt::format("%{:02X}", c);
    }
  }
  return fmt::format("{}/{}", name, file);
}

std::optional<fs::path> DataDir::Resolve(std::string_view name) const {
  // Drops a leading "/" and folds "..": "/a/../b" becomes "b", while "a/../../b" becomes "../b"
  // and is refused. A zero byte is refused because system calls would end the path there.
  const fs::path relative = fs::path(name).relative_path().lexically_normal();
  if (relative.empty() || *relative.begin() == ".." || relative == "." ||
      name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return root_ / relative;
}

bool DataDir::Exists(std::string_view name) const {
  const auto path = Resolve(name);
  std::error_code error;
  return path && fs::exists(*path, error);
}

std::optional<std::string> DataDir::Read(std::string_view name) const {
  const auto path = Resolve(name);
  return path ? ReadFile(*path) : std::nullopt;
}

bool DataDir::Write(std::string_view name, std::string_view content) const {
  const auto path = Resolve(name);
  const std::error_code error =
      path ? ReplaceFile(*path, content) : std::make_error_code(std::errc::invalid_argument);
  if (error) {
    // Without its folder, which may be named after the account.
    const std::string file = fs::path(name).filename().string();
    engine::Log(fmt::format("Can't write {} under {}: {}", file, root_.string(), error.message()));
  }
  return !error;
}

std::optional<std::string> DataDir::KeepAside(std::string_view name, std::string_view label) const {
  const auto path = Resolve(name);
  if (!path) return std::nullopt;
  std::string aside;
  int number = 0;
  // Takes the first free number, so earlier copies are kept: "x.json" with the label "old" becomes
  // "x.json.old-1", then "x.json.old-2".
  do {
    aside = fmt::format("{}.{}-{}", name, label, ++number);
  } while (Exists(aside));

  const auto target = Resolve(aside);
  std::error_code error;
  if (target) fs::rename(*path, *target, error);
  if (!target || error) return std::nullopt;
  // This is a name under the root, like `name`, and can be given to Read.
  return aside;
}

bool DataDir::Remove(std::string_view name) const {
  const auto path = Resolve(name);
  std::error_code error;
  // A file that is already gone is no error, so removing it twice succeeds.
  if (path) fs::remove(*path, error);
  return !error;
}

}  // namespace platform
