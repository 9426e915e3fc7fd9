/*
 * Draws one action at a time from a weighted table and plays it through the harness or straight on
 * the engine's input. Controls are looked up anew for each action, as the one before may have
 * changed the screen. After an action it looks for missing resources and restarts a game that has
 * quit. FindTheWayOut leads back to a state in which the player is free to move on, which can take
 * many presses and much game time.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle.h"
#include "core/manage.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/world.h"

namespace monkey {
namespace {

using engine::Node;
using engine::Vec2;

// Texts that number parsing, markup, formatting and file names may trip over: a number too large
// for 64 bits, a negative one, tags, placeholders, quotes, a long name, and two bytes that can't
// occur in UTF-8.
constexpr std::string_view kTyped[] = {
    "0",          "7",
    "300",        "99999999999999999999",
    "-1",         "庄园主",
    "QY",         "-Ok-",
    "../../file", "<color=red>名</color>",
    "{0}",        "\"\\%s",
    "😀",          "\xff\xfe",
    " ",          "很长很长很长很长很长很长很长很长很长很长的名字",
};

/// What the buttons that lead out of a screen say.
constexpr std::string_view kWaysOut[] = {"返回", "离开", "关闭", "取消",
                                         "退出", "确定", "逃跑", "领取"};

// The list must not be empty. The result refers into it, so the list has to outlive its use.
template <class List>
auto& AnyOf(List& list, engine::Random& random) {
  return list[random.Int(0, static_cast<int>(std::size(list)))];
}

// The label has to equal one of the words; merely containing one isn't enough.
bool LeadsOut(const Node& control) {
  const auto* label = control.Find<engine::Text>("Content");
  return control.name.starts_with("Close") ||
         (label && std::ranges::find(kWaysOut, label->text) != std::end(kWaysOut));
}

}  // namespace

void Monkey::Act() {
  struct Habit {
    int percent;
    void (Monkey::*act)();
  };
  // The percentages must add up to 100, or some rolls would find no habit and the call below would
  // use the end of the table.
  static constexpr Habit kHabits[] = {
      {58, &Monkey::Tap}, {4, &Monkey::DoubleTap}, {4, &Monkey::TapAnywhere}, {12, &Monkey::Walk},
      {4, &Monkey::Drag}, {2, &Monkey::Hold},      {3, &Monkey::Wheel},       {6, &Monkey::Type},
      {6, &Monkey::Wait}, {1, &Monkey::Look},
  };
  int roll = random_.Int(0, 100);
  // Takes each share off the roll until it drops below zero: 60 less 58 leaves 2, and 2 less 4 is
  // negative, so 60 means DoubleTap. This needs the table to be searched in order.
  const Habit* habit = std::ranges::find_if(
      kHabits, [&roll](const Habit& each) { return (roll -= each.percent) < 0; });
  (this->*habit->act)();
  AfterAction();
}

void Monkey::AfterAction() {
  const engine::Engine& engine = engine::Current();
  if (!engine.missing_resources().empty()) {
    throw Fault(fmt::format("missing resource {}", *engine.missing_resources().begin()));
  }
  // Quitting is a fair result of a press, so the game starts again and the round goes on.
  if (engine.quitting()) game_.Restart();
}

bool Monkey::IsFree() const {
  const core::Manage& game = core::Game();
  if (!game.field) return game_.CanTap("ManorBTN/Adventure");
  // In the field, free also means that nothing at the canvas origin would catch a press, as an
  // open window there would.
  return !game.NoMove && !battle::InBattle() && !engine::Current().input().RayCast({});
}

void Monkey::FindTheWayOut() {
  // Enough for the longest boss fight, which can't be left before its end.
  constexpr int kMostTries = 1500;
  for (int tries = 0; !IsFree(); ++tries) {
    if (tries == kMostTries) throw Fault(fmt::format("no way out of: {}", game_.Screen()));
    std::vector<Target> targets = Targets();
    const auto leads_out = [](const Target& target) { return LeadsOut(*target.node); };
    // Three times out of four only the ways out are considered, if there are any. The fourth try
    // may press anything, for screens that want a choice before they close.
    if (random_.Int(0, 4) > 0 && std::ranges::any_of(targets, leads_out)) {
      std::erase_if(targets, std::not_fn(leads_out));
    }
    if (!targets.empty()) game_.TapAt(AnyOf(targets, random_).point);
    // Lets game time pass when there is nothing to press, during a battle, or once 20 tries
    // haven't helped.
    if (targets.empty() || battle::InBattle() || tries > 20) game_.Seconds(1);
    AfterAction();
  }
}

std::vector<Monkey::Target> Monkey::Targets() const {
  std::vector<Target> targets;
  for (Node* control : engine::ReachableControls(engine::Current().root())) {
    targets.push_back({control, engine::ReachablePoint(*control).value_or(Vec2{})});
  }
  return targets;
}

Vec2 Monkey::AnyPoint() {
  return {random_.Float(engine::kCanvas.left(), engine::kCanvas.right()),
          random_.Float(engine::kCanvas.bottom(), engine::kCanvas.top())};
}

Vec2 Monkey::AnyControl() {
  const std::vector<Node*> controls = engine::ReachableControls(engine::Current().root());
  if (controls.empty()) return AnyPoint();
  const Node* control = AnyOf(controls, random_);
  // A second draw makes leaving rarer, so that the screens deep inside are reached.
  if (LeadsOut(*control)) control = AnyOf(controls, random_);
  return engine::ReachablePoint(*control).value_or(Vec2{});
}

void Monkey::Tap() { game_.TapAt(AnyControl()); }

void Monkey::DoubleTap() {
  const Vec2 point = AnyControl();
  engine::Input& input = engine::Current().input();
  for (int i = 0; i < 2; ++i) {
    // No frame runs between down and up, and none or one before the second press, so both taps may
    // fall into a single frame.
    input.PointerDown(point);
    input.PointerUp(point);
    game_.Frames(random_.Int(0, 2));
  }
  game_.Frames(2);
}

void Monkey::TapAnywhere() { game_.TapAt(AnyPoint()); }

void Monkey::Walk() {
  const core::Manage& game = core::Game();
  if (!game.field || !IsFree()) return Tap();
  const std::vector<Node*> objects = game.MapEvents->Children();
  if (objects.empty()) return TapAnywhere();
  // Towards some object of the map, as far as the screen reaches.
  constexpr float kReach = 500;
  const Vec2 way = game.MainCamera->WorldToScreen(AnyOf(objects, random_)->position);
  // Shortens only ways longer than the reach: 2000 is scaled by a quarter to 500, while 200 keeps
  // its length. The max also rules out a division by zero.
  game_.TapAt(way * (kReach / std::max(kReach, way.Length())));
  // Ends early when something takes control from the player, such as an event on the way.
  game_.RunUntil([&game] { return game.NoMove; }, random_.Float(0, 4));
}

void Monkey::Drag() {
  const Vec2 from = AnyControl();
  game_.Drag(from, random_.Int(0, 2) == 0 ? AnyControl() : AnyPoint());
}

void Monkey::Hold() {
  const Vec2 point = AnyControl();
  engine::Current().input().PointerDown(point);
  game_.Frames(random_.Int(1, 40));
  engine::Current().input().PointerUp(point);
  game_.Frames(2);
}

void Monkey::Wheel() {
  const Vec2 point = AnyPoint();
  game_.Wheel(point, random_.Float(-12, 6));
}

void Monkey::Type() {
  std::vector<Target> fields = Targets();
  std::erase_if(fields, [](const Target& each) { return !each.node->Get<engine::InputField>(); });
  if (fields.empty()) return Tap();
  // The tap is meant to give the field the focus. The keys then go straight to the input, since
  // Player::Type would throw if it didn't.
  game_.TapAt(AnyOf(fields, random_).point);
  engine::Input& input = engine::Current().input();
  for (int i = random_.Int(0, 12); i > 0; --i) input.PressKey(engine::Key::kBackspace);
  input.TypeText(AnyOf(kTyped, random_));
  // Draws from key 0 up to and including kPaste, so a key that comes after it in the enum would
  // never be pressed.
  input.PressKey(
      static_cast<engine::Key>(random_.Int(0, static_cast<int>(engine::Key::kPaste) + 1)));
  game_.Frames();
}

// Battles get up to 40 seconds of game time, anything else up to 3.
void Monkey::Wait() { game_.Seconds(random_.Float(0, battle::InBattle() ? 40 : 3)); }

void Monkey::Look() {
  constexpr int kSmallPicture = 135;
  game_.Paint(kSmallPicture);
  for (const engine::SeenText& seen : game_.Texts()) {
    const auto* text = seen.node->Get<engine::Text>();
    // Overflowing text doesn't end the round; the paths are collected and printed after a round
    // without a fault.
    if (text && text->Overflows()) overflowing_.insert(seen.node->Path());
  }
}

}  // namespace monkey
