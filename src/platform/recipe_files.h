#pragma once

// Recipes for pictures and sounds are JSON objects that map a name to a line of words.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Gets one entry; throws std::runtime_error to refuse it.
using TakeRecipe = std::function<void(std::string_view name, std::string_view line)>;

/// Hands over each entry of a file, or of every JSON file in a folder. What can't be read or is
/// refused is added to `faults`, with its file and name.
void ReadRecipes(const std::filesystem::path& source, const TakeRecipe& take,
                 std::vector<std::string>& faults);

/// The non-empty pieces between separators.
std::vector<std::string_view> Split(std::string_view line, char separator = ' ');

}  // namespace platform
