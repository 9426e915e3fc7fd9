/*
 * Turns the text after a command's name into calls on the game and gives back a Reply, either
 * empty or a name with its value. Each row of the table at the end pairs a name and its help with
 * a handler, and PlayerCommands hands that table out. Commands that need no parsing share the Act
 * and Do templates, while the others first read numbers, a key or a file name from the text.
 * Handlers refuse an argument by throwing std::invalid_argument.
 */
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "drive/commands.h"
#include "engine/engine.h"
#include "engine/json.h"
#include "harness/contact_sheet.h"

namespace drive {
namespace {

using harness::Game;
using harness::Player;

const std::map<std::string_view, engine::Key> kKeys{{"backspace", engine::Key::kBackspace},
                                                    {"enter", engine::Key::kEnter},
                                                    {"escape", engine::Key::kEscape},
                                                    {"paste", engine::Key::kPaste}};

struct Sighting {
  std::string path;
  std::string text;
  /// The centre's x and y, the width and the height.
  std::vector<int> rect;
  JSON_FIELDS(path, text, rect)
};

// Takes exactly Count numbers. Reading the last one may reach the end of the text without failing,
// so a further read tells whether anything is left: for two numbers, "3 4" passes, while "3" and
// "3 4 5" throw.
template <std::size_t Count>
std::array<float, Count> ParseNumbers(std::string_view argument) {
  std::array<float, Count> numbers{};
  std::istringstream words{std::string(argument)};
  for (float& number : numbers) words >> number;
  if (std::string extra; !words || words >> extra) {
    throw std::invalid_argument(fmt::format("expected {} numbers", Count));
  }
  return numbers;
}

engine::Vec2 OnCanvas(float x, float y) {
  if (engine::kCanvas.Contains(engine::Vec2{x, y})) return {x, y};
  throw std::invalid_argument(fmt::format(
      "{} {} is off the canvas, which is 1080 x 1920 with its origin in the middle and y up", x,
      y));
}

/// A command that hands its argument to the player as it is.
template <void (Player::*Action)(std::string_view)>
Reply Act(Game& game, std::string_view argument) {
  if (argument.empty()) throw std::invalid_argument("the command needs an argument");
  (game.*Action)(argument);
  return {};
}

// Whatever follows the command's name is dropped, so "restart now" does the same as "restart".
template <auto Action>
Reply Do(Game& game, std::string_view) {
  (game.*Action)();
  return {};
}

Reply Frames(Game& game, std::string_view argument) {
  const int count = ParseInt(argument);
  if (count < 0) throw std::invalid_argument("time does not run backwards");
  game.Frames(count);
  return {};
}

Reply TapAt(Game& game, std::string_view argument) {
  const auto [x, y] = ParseNumbers<2>(argument);
  game.TapAt(OnCanvas(x, y));
  return {};
}

Reply Drag(Game& game, std::string_view argument) {
  const auto [x, y, to_x, to_y] = ParseNumbers<4>(argument);
  // Only the start has to be on the canvas. The end is passed on as given, so a drag may run past
  // the edge.
  game.Drag(OnCanvas(x, y), {to_x, to_y});
  return {};
}

Reply Wheel(Game& game, std::string_view argument) {
  const auto [x, y, notches] = ParseNumbers<3>(argument);
  game.Wheel(OnCanvas(x, y), notches);
  return {};
}

Reply Press(Game& game, std::string_view key) {
  // Looked up first so that the error names the key; at() alone would throw an out_of_range that
  // doesn't.
  if (!kKeys.contains(key)) throw std::invalid_argument(fmt::format("unknown key {}", key));
  game.Press(kKeys.at(key));
  return {};
}

Reply Texts(Game& game, std::string_view) {
  // Rounds to the nearest whole number, with halves away from zero: 12.5 becomes 13 and -12.5
  // becomes -13. A plain cast would cut both towards zero.
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  std::vector<Sighting> texts;
  for (const auto& [node, text, rect] : game.Texts()) {
    texts.push_back(
        {node->Path(), text, {whole(rect.x), whole(rect.y), whole(rect.w), whole(rect.h)}});
  }
  return {"texts", engine::ToJson(texts)};
}

Reply Screen(Game& game, std::string_view) { return {"screen", Quoted(game.Screen())}; }

Reply Controls(Game&, std::string_view) {
  std::vector<std::string> paths;
  for (const engine::Node* control : engine::ReachableControls(engine::Current().root())) {
    paths.push_back(control->Path());
  }
  return {"controls", engine::ToJson(paths)};
}

Reply Shot(Game& game, std::string_view argument) {
  constexpr int kNarrowest = 108;
  constexpr int kWidest = 2160;
  if (argument.empty()) throw std::invalid_argument("expected FILE.png");
  // The last space may belong to the file's name or come before a width. An argument that ends in
  // .png is a name as a whole, so "my shot.png" keeps its space, while "my shot.png 270" splits
  // into "my shot.png" and 270.
  const std::size_t space = argument.rfind(' ');
  if (space == std::string_view::npos || argument.ends_with(".png")) {
    game.Shot(argument);
    return {};
  }
  const int width = ParseInt(argument.substr(space + 1));
  if (width < kNarrowest || width > kWidest) {
    throw std::invalid_argument(fmt::format("the width is from {} to {}", kNarrowest, kWidest));
  }
  game.Shot(Trimmed(argument.substr(0, space)), width);
  return {};
}

Reply Sheet(Game& game, std::string_view argument) {
  // Split at the first space, unlike in Shot: the file's name may hold spaces, but the prefix
  // can't.
  const std::size_t space = argument.find(' ');
  if (space == std::string_view::npos) throw std::invalid_argument("expected PREFIX FILE.png");
  const int count = harness::SaveContactSheet(game.machine(), argument.substr(0, space),
                                              argument.substr(space + 1));
  // The count is known only once the sheet has been attempted, so this refusal comes after the
  // call and not before it.
  if (count == 0) throw std::invalid_argument("no sprite's path starts so");
  return {"sprites", std::to_string(count)};
}

Reply Clipboard(Game& game, std::string_view text) {
  // Without an argument the clipboard is only read, so this command can't empty it. After setting,
  // the reply shows the new text.
  if (!text.empty()) game.machine().clipboard = text;
  return {"clipboard", Quoted(game.machine().clipboard)};
}

/// As the window's close button: the game quits, or asks first.
Reply Close(Game& game, std::string_view) {
  // The request only starts the closing. Frames run before quitting() is read, so a game that
  // stops to ask first is reported as false.
  engine::Current().RequestClose();
  game.Frames();
  return {"quits", engine::Current().quitting() ? "true" : "false"};
}

// The templates make plain functions of one signature out of member functions, so each row can
// hold a function pointer and the table can be constexpr. A new command needs a handler and a row
// here.
constexpr Command kCommands[] = {
    {"start", "- through consent, login and loading into the manor", Do<&Game::Start>},
    {"restart", "- close without saving, and start on the same files", Do<&Game::Restart>},
    {"close", "- the window's close button: the game quits or asks first", Close},
    {"frames", "N - let N thirtieths of a second pass", Frames},
    {"tap", "PATH - a node's whole path, or its last names", Act<&Player::Tap>},
    {"tap-text", "TEXT", Act<&Player::TapText>},
    {"tap-at", "X Y - on the canvas: 1080 x 1920, origin in the middle, y up", TapAt},
    {"hold", "PATH - press until `release` or the next action", Act<&Player::Hold>},
    {"release", "", Do<&Player::Release>},
    {"drag", "X Y X Y", Drag},
    {"wheel", "X Y NOTCHES - negative to go down a list", Wheel},
    {"scroll-to", "PATH - turn the wheel until it is in reach", Act<&Player::ScrollTo>},
    {"scroll-to-text", "TEXT", Act<&Player::ScrollToText>},
    {"type", "TEXT - into the field that was tapped", Act<&Player::Type>, true},
    {"key", "backspace|enter|escape|paste", Press},
    {"texts", "- the visible texts; a rect is [centre x, centre y, width, height]", Texts},
    {"screen", "- the visible texts alone, in one string", Screen},
    {"controls", "- the paths of all that can be tapped", Controls},
    {"shot", "FILE.png [WIDTH] - 540 pixels wide unless told otherwise", Shot},
    {"sheet", "PREFIX FILE.png - all sprites whose paths start so, labelled", Sheet},
    {"clipboard", "[TEXT] - read it, or set it", Clipboard, true},
};

}  // namespace

// The span points into a table with static storage, so it stays valid for as long as the program
// runs.
std::span<const Command> PlayerCommands() { return kCommands; }

}  // namespace drive
