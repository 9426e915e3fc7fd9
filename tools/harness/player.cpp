/*
 * Plays the engine from outside through its Input object and its node tree. A pointer action turns
 * a path or a text into a canvas point that a press would reach, lets go of any pointer still
 * held, sends its events and steps frames so that the game reacts. The helpers look nodes up from
 * the engine's current root at each call and keep none between calls. PlugIn has to come before
 * anything that steps a frame or paints, since machine() throws without one.
 */
#include "harness/player.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scroll_view.h"
#include "platform/asset_store.h"
#include "platform/draw/image_io.h"
#include "platform/draw/renderer.h"

namespace harness {
namespace {

using engine::Node;
using engine::Vec2;

// Serves twice in Drag: as the number of moves between the two points, and as the frames for which
// the pointer then rests.
constexpr int kDragSteps = 8;
/// Enough for one action to run and for what it hides a frame later to be gone.
constexpr int kSettleFrames = 2;
// Notches for one turn that takes a long list back to its start; ScrollUntil then goes down with
// turns of -1.
constexpr float kWheelToTop = 1e6f;

Node& Root() { return engine::Current().root(); }
engine::Input& Input() { return engine::Current().input(); }

// Rounds up, so that a short time still runs a frame: 0.01 seconds is 0.3 frames and gives 1,
// while 0 gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds * kFrameRate)); }

// Matches from the last name backwards, climbing one parent for each. For "Define/Cancel", the
// node Cancel leaves "Define/", and its parent is asked about "Define". The slash is required so
// that "MyCancel" does not fit a node named Cancel. A node without a parent never fits, so the
// root's name can't be part of a path.
bool PathEndsWith(const Node& node, std::string_view path) {
  if (!node.parent() || !path.ends_with(node.name)) return false;
  path.remove_suffix(node.name.size());
  if (path.empty()) return true;
  return path.ends_with('/') && PathEndsWith(*node.parent(), path.substr(0, path.size() - 1));
}

// Visits a parent before its children, and siblings by index. Find and Target take the last match
// as the one in front, so they depend on this order.
template <class Test>
void Collect(Node& node, const Test& test, std::vector<Node*>& found) {
  if (test(node)) found.push_back(&node);
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), test, found);
}

/// Back to front.
std::vector<Node*> NodesAt(std::string_view path) {
  std::vector<Node*> found;
  Collect(
      Root(), [path](const Node& node) { return PathEndsWith(node, path); }, found);
  return found;
}

// When no point can be reached, the checks run from hidden, to visible but hit by nothing, to
// covered by another node, so that the error names the first cause that applies.
Vec2 PointOn(const Node& node) {
  if (const auto point = engine::ReachablePoint(node)) return *point;
  const auto rect = engine::VisibleRect(node);
  if (!rect) throw PlayError(fmt::format("{} is hidden", node.Path()));
  const Node* cover = Input().RayCast(rect->center());
  if (!cover) throw PlayError(fmt::format("{} takes no input", node.Path()));
  throw PlayError(fmt::format("{} is covered by {}", node.Path(), cover->Path()));
}

/// The node that a path means. It may still be out of reach.
const Node& Target(std::string_view path) {
  std::vector<Node*> nodes = NodesAt(path);
  if (nodes.empty()) throw PlayError(fmt::format("there is no {}", path));
  // Narrows the candidates only if at least one passes the test. The list therefore never becomes
  // empty, and front() and back() below stay valid.
  const auto prefer = [&nodes](const auto& test) {
    if (std::ranges::none_of(nodes, test)) return false;
    std::erase_if(nodes, std::not_fn(test));
    return true;
  };
  prefer([](const Node* node) { return engine::VisibleRect(*node).has_value(); });
  // Only nodes within reach can be ambiguous. When there is none, the last candidate is returned,
  // and PointOn tells why it can't be pressed.
  if (prefer([](const Node* node) { return engine::ReachablePoint(*node).has_value(); })) {
    prefer([](const Node* node) { return node->Get<engine::PointerHandler>() != nullptr; });
    // Lets a full path win over a longer one that ends the same way, as "A/B" over "X/A/B".
    prefer([path](const Node* node) { return node->Path() == path; });
    if (nodes.front()->Path() != nodes.back()->Path()) {
      throw PlayError(
          fmt::format("{} fits both {} and {}", path, nodes.front()->Path(), nodes.back()->Path()));
    }
  }
  return *nodes.back();
}

/// The control that a press on a label goes to: one that the label is part of.
const Node* ControlUnder(const engine::SeenText& seen) {
  // A scroll view handles the pointer too, so a label whose nearest handler is a list counts as a
  // mere label.
  const auto* handler = seen.node->GetInParents<engine::PointerHandler>();
  return handler && !dynamic_cast<const engine::ScrollView*>(handler) ? &handler->node() : nullptr;
}

// An exact text counts 2 and a control 1. Looking for "OK", a button "OK now" ranks 1, a plain
// label "OK" 2 and a button "OK" 3. Of equal ranks the later text wins, because the comparison is
// >=.
std::optional<Vec2> PointOnText(std::string_view text) {
  std::optional<Vec2> best;
  int best_rank = 0;
  for (const engine::SeenText& seen : engine::VisibleTexts(Root())) {
    if (seen.text.find(text) == std::string::npos) continue;
    const Node* control = ControlUnder(seen);
    auto point = engine::ReachablePoint(*seen.node);
    // The label itself may not be what a press hits, so its control's own point will do as well.
    if (!point && control) point = engine::ReachablePoint(*control);
    const int rank = (seen.text == text ? 2 : 0) + (control ? 1 : 0);
    if (point && rank >= best_rank) {
      best = point;
      best_rank = rank;
    }
  }
  return best;
}

}  // namespace

Player::Player() = default;
// Defined here because the header only declares Renderer, and destroying a unique_ptr to it needs
// the complete type.
Player::~Player() = default;

platform::Headless& Player::machine() const {
  if (!machine_) throw PlayError("the game is not running");
  return *machine_;
}

void Player::PlugIn(const std::filesystem::path& data_dir) {
  // The renderer was built from the old machine's fonts and art, so it goes first; the next Paint
  // builds another.
  renderer_.reset();
  machine_ = std::make_unique<platform::Headless>(data_dir);
}

// Each frame advances the game by the same kFrameTime, however long it really takes. BeforeFrame
// runs ahead of every one.
void Player::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    BeforeFrame();
    machine().BeginFrame(kFrameTime);
    engine::Current().Step(kFrameTime);
  }
}

void Player::Seconds(float seconds) { Frames(FramesIn(seconds)); }

// Asks `done` before the first frame and once more after the last. Ten seconds allow 300 frames,
// and zero seconds only ask.
bool Player::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

// Searches from the front for an active node, and falls back to the frontmost inactive one. Unlike
// Target, it doesn't ask whether the node is in reach and never throws for an ambiguous path.
Node* Player::Find(std::string_view path) const {
  const std::vector<Node*> nodes = NodesAt(path);
  const auto shown = std::ranges::find_if(nodes.rbegin(), nodes.rend(), &Node::ActiveInScene);
  if (shown != nodes.rend()) return *shown;
  return nodes.empty() ? nullptr : nodes.back();
}

bool Player::CanTap(std::string_view path) const {
  return std::ranges::any_of(
      NodesAt(path), [](const Node* node) { return engine::ReachablePoint(*node).has_value(); });
}

std::vector<engine::SeenText> Player::Texts() const { return engine::VisibleTexts(Root()); }

bool Player::Sees(std::string_view part) const {
  return std::ranges::any_of(
      Texts(), [part](const auto& seen) { return seen.text.find(part) != std::string::npos; });
}

std::string Player::Screen() const {
  std::string screen;
  for (const engine::SeenText& seen : Texts()) screen += fmt::format("[{}]", seen.text);
  return screen;
}

// Creates the renderer on first use and keeps it, so the reference holds until PlugIn or the end
// of the Player. The height follows from the canvas's proportions, with the fraction cut off.
platform::Renderer& Player::Paint(int width) {
  if (!renderer_) {
    renderer_ = std::make_unique<platform::Renderer>(machine().fonts(), machine().assets().art());
  }
  engine::DrawList list;
  engine::Current().Paint(list);
  const float height = static_cast<float>(width) * engine::kCanvas.h / engine::kCanvas.w;
  renderer_->Resize(width, static_cast<int>(height));
  renderer_->Render(std::move(list));
  return *renderer_;
}

void Player::Shot(const std::filesystem::path& png, int width) {
  platform::SavePng(Paint(width).frame(), png);
}

void Player::Tap(std::string_view path) {
  // Releasing runs frames that may change the tree, so the target is looked up only afterwards.
  Release();
  Tap(Target(path));
}

void Player::Tap(const Node& node) { TapAt(PointOn(node)); }

void Player::TapText(std::string_view text) {
  Release();
  const auto point = PointOnText(text);
  if (!point) {
    // Sees ignores reach, which tells a text that is shown but can't be pressed from one that
    // isn't there.
    throw PlayError(Sees(text) ? fmt::format("the text {} is covered", text)
                               : fmt::format("no text reads {} among {}", text, Screen()));
  }
  TapAt(*point);
}

void Player::TapAt(Vec2 point) {
  Release();
  Input().PointerDown(point);
  // Gives the game a frame with the pointer down; Release adds the settling frames after the
  // pointer goes up.
  Frames();
  Release();
}

void Player::Hold(std::string_view path) {
  Release();
  Input().PointerDown(PointOn(Target(path)));
  Frames(kSettleFrames);
}

void Player::Release() {
  // Costs no frames when nothing is held, so actions can begin with Release freely.
  if (!Input().held()) return;
  Input().PointerUp(Input().pointer());
  Frames(kSettleFrames);
}

void Player::Drag(Vec2 from, Vec2 to) {
  Release();
  Input().PointerDown(from);
  for (int step = 1; step <= kDragSteps; ++step) {
    Frames();
    // The first step goes an eighth of the way and the eighth lands on `to`. The frame comes
    // before the move, so the press is handled by itself first.
    Input().PointerMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
  }
  // Coming to rest first keeps a list from gliding on.
  Frames(kDragSteps);
  Release();
}

void Player::Wheel(Vec2 point, float notches) {
  Release();
  Input().Wheel(point, notches);
  Frames();
}

void Player::Type(std::string_view text) {
  // The focus comes from an earlier tap; without this check, a tap that missed its field would go
  // unnoticed.
  if (!Input().focus()) throw PlayError("no field has the keyboard");
  Input().TypeText(text);
  Frames();
}

void Player::Press(engine::Key key) {
  Input().PressKey(key);
  Frames();
}

// Leaves everything where it is if the target is already in reach. Otherwise it scans the lists
// one by one, the frontmost first, and stops at the offset where `found` holds. Lists searched in
// vain stay at their ends.
bool Player::ScrollUntil(const std::function<bool()>& found) {
  Release();
  if (found()) return true;
  std::vector<Node*> lists;
  Collect(
      Root(), [](const Node& node) { return node.Get<engine::ScrollView>() != nullptr; }, lists);
  std::ranges::reverse(lists);
  for (const Node* list : lists) {
    const auto point = engine::ReachablePoint(*list);
    if (!point) continue;
    const engine::ScrollView& view = *list->Get<engine::ScrollView>();
    Input().Wheel(*point, kWheelToTop);
    // Starting at -1 lets offset 0 be examined too. The scan ends when a turn no longer raises the
    // offset: 0, 40, 80, 80 stops after the second 80. No frame runs in between, so the wheel has
    // to change the offset at once.
    for (float last = -1; view.offset() > last; Input().Wheel(*point, -1)) {
      if (found()) return true;
      last = view.offset();
    }
  }
  return false;
}

void Player::ScrollTo(std::string_view path) {
  if (!ScrollUntil([&] { return CanTap(path); })) {
    throw PlayError(fmt::format("no list has {}", path));
  }
  // The scan stepped no frames, so the game gets one here to catch up with the new offset.
  Frames();
}

void Player::ScrollToText(std::string_view text) {
  if (!ScrollUntil([&] { return PointOnText(text).has_value(); })) {
    throw PlayError(fmt::format("no list has the text {}", text));
  }
  Frames();
}

}  // namespace harness
