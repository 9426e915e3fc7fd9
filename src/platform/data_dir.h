#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder in which the game keeps the player's files. A name is relative to it, with or
/// without a leading slash: "/Volume", "1f0c/file". A name that would lead outside names no file.
class DataDir {
 public:
  explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}

  /// Where the system keeps this user's application data.
  static std::filesystem::path DefaultRoot();
  /// The name of `file` in an account's own folder, or directly in the root for an empty id.
  /// Whatever the id holds, it gives one folder, and no other id gives the same.
  static std::string InAccount(std::string_view account_id, std::string_view file);

  const std::filesystem::path& root() const { return root_; }

  bool Exists(std::string_view name) const;
  /// Nothing when the file is missing or can't be read.
  std::optional<std::string> Read(std::string_view name) const;
  /// Replaces the file, making its folder if need be. After a failure, which is logged, or a
  /// crash, the earlier content is intact.
  [[nodiscard]] bool Write(std::string_view name, std::string_view content) const;
  /// Renames the file to "<name>.<label>-N" with the first N that is free, and returns that name;
  /// nothing on failure.
  [[nodiscard]] std::optional<std::string> KeepAside(std::string_view name,
                                                     std::string_view label) const;
  /// Returns whether the file is gone.
  bool Remove(std::string_view name) const;

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;

  std::filesystem::path root_;
};

/// The whole of a regular file; nothing when it is missing or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
