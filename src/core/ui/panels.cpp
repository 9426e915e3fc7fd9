/*
 * Shows and hides panels through the alpha and input flags of their CanvasGroup, next to small
 * helpers for the header, story buttons and highlights. A delayed hide is a routine whose handle
 * sits in a PendingHide on the panel's node; SetShown stops it before changing the flags, so the
 * latest call wins.
 */
#include "core/ui/panels.h"

#include "core/hooks.h"
#include "core/manage.h"
#include "engine/node.h"
#include "engine/text.h"

namespace core {
namespace {

/// Remembers a panel's YinCanging, so that showing the panel can call it off.
struct PendingHide : engine::Component {
  engine::RoutineHandle routine;
};

void CallOffHide(const engine::CanvasGroup& group) {
  if (auto* pending = group.node().Get<PendingHide>()) pending->routine.Stop();
}

engine::Routine YinCangIng(engine::CanvasGroup& group) {
  co_await engine::NextFrame{};
  YingCang(group);
}

void SetShown(engine::CanvasGroup& group, bool shown) {
  CallOffHide(group);
  group.alpha = shown ? 1 : 0;
  group.blocks_input = shown;
  group.interactable = shown;
}

}  // namespace

void XianShi(engine::CanvasGroup& group) { SetShown(group, true); }
void YingCang(engine::CanvasGroup& group) { SetShown(group, false); }

void YinCanging(engine::CanvasGroup& group) {
  // Without this, a second call would overwrite the handle of the first routine, which XianShi
  // could then no longer stop.
  CallOffHide(group);
  // From here on IsShown is false, although the panel stays visible until the next frame.
  group.interactable = false;
  engine::Node& node = group.node();
  auto* pending = node.Get<PendingHide>();
  if (!pending) pending = &node.Add<PendingHide>();
  pending->routine = node.Start(YinCangIng(group));
}

void MapChange(std::string name) { Game().MapName->text = std::move(name); }

void NpcButtonSet(engine::Button& button, std::string name) {
  button.Bind([name = std::move(name)] { GameHooks().RunStoryNode(name); });
}

void PingPang::Update(float frame_time) {
  constexpr float kSmallest = 0.8f;
  // Swings between 1 and about 0.8 at a rate of 1 per second, so a full pulse takes some 0.4
  // seconds.
  const float scale = node().scale.x + (big_ ? frame_time : -frame_time);
  node().SetScale(scale);
  if (scale > 1) big_ = false;
  if (scale < kSmallest) big_ = true;
}

}  // namespace core
