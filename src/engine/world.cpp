/*
 * Maps between canvas and world units and finds overlaps of boxes. Each collider enlists with a
 * Physics found among its parents, so the Physics must be there first. Physics keeps handles,
 * which turn empty when a collider is destroyed and are dropped in Step(). Queries look at
 * triggers only, while Step() pairs bodies with triggers.
 */
#include "engine/world.h"

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "engine/painter.h"

namespace engine {
namespace {

bool Counts(const Handle<Collider>& collider) {
  return collider && collider->node().ActiveInScene();
}

/// The share of the way from `from` to `to` at which it enters `box`.
std::optional<float> EntryAlong(Vec2 from, Vec2 to, const Rect& box) {
  // Each axis narrows the stretch inside the box: going from x 0 to 10 through a box from 4 to 6
  // gives 0.4 to 0.6. A start inside the box gives 0.
  float enter = 0;
  float leave = 1;
  const auto narrow = [&](float start, float step, float low, float high) {
    // Without movement on this axis there is nothing to divide by; the start is either within the
    // box's span or the whole path misses.
    if (step == 0) return start >= low && start <= high;
    const float at_low = (low - start) / step;
    const float at_high = (high - start) / step;
    enter = std::max(enter, std::min(at_low, at_high));
    leave = std::min(leave, std::max(at_low, at_high));
    return enter <= leave;
  };
  const bool crosses = narrow(from.x, to.x - from.x, box.left(), box.right()) &&
                       narrow(from.y, to.y - from.y, box.bottom(), box.top());
  return crosses ? std::optional(enter) : std::nullopt;
}

}  // namespace

void Camera::SetPosition(Vec2 position) {
  position_ = position;
  // At 100 pixels per unit, position (2, 1) puts the node at (-200, -100), which brings that world
  // point to the parent's origin.
  node().SetScale(pixels_per_unit_);
  node().position = position * -pixels_per_unit_;
}

Vec2 Camera::ScreenToWorld(Vec2 canvas_point) const { return node().ToCanvas().Undo(canvas_point); }

Vec2 Camera::WorldToScreen(Vec2 world_point) const { return node().ToCanvas().Apply(world_point); }

void Light::Paint(Painter& painter) const {
  painter.Draw(DrawLight{{}, inner_radius, outer_radius, shade});
}

void Collider::OnAttach() {
  physics_ = node().GetInParents<Physics>();
  if (!physics_) throw std::logic_error("a collider must be inside a world");
  (kind_ == Kind::kBody ? physics_->bodies_ : physics_->triggers_).emplace_back(*this);
}

Rect Collider::WorldRect() const {
  Vec2 center;
  // The walk stops below the Physics node, so a camera moving that node does not shift the box.
  for (const Node* at = &node(); at && at != &physics_->node(); at = at->parent()) {
    center += at->position;
  }
  return Rect::Around(center, size);
}

void Physics::OnAttach() { Current().worlds_.emplace_back(*this); }

Collider* Physics::PointQuery(Vec2 point, std::string_view tag) const {
  // A path of no length enters every covering box at 0, so the trigger attached first wins.
  return RayQuery(point, point, tag);
}

Collider* Physics::RayQuery(Vec2 from, Vec2 to, std::string_view tag) const {
  Collider* nearest = nullptr;
  float nearest_entry = 0;
  for (const Handle<Collider>& trigger : triggers_) {
    if (!Counts(trigger) || trigger->node().tag != tag) continue;
    const std::optional<float> entry = EntryAlong(from, to, trigger->WorldRect());
    if (entry && (!nearest || *entry < nearest_entry)) {
      nearest = trigger.get();
      nearest_entry = *entry;
    }
  }
  return nearest;
}

void Physics::Step() {
  const auto destroyed = [](const Handle<Collider>& collider) { return !collider; };
  // This must come first: the loop below calls trigger->WorldRect() before Counts() tests the
  // handle.
  std::erase_if(bodies_, destroyed);
  std::erase_if(triggers_, destroyed);

  const std::vector<Contact> before = std::exchange(contacts_, {});
  for (const Handle<Collider>& body : bodies_) {
    if (!Counts(body)) continue;
    const Rect covered = body->WorldRect();
    for (const Handle<Collider>& trigger : triggers_) {
      if (trigger->WorldRect().Overlaps(covered) && Counts(trigger)) {
        contacts_.push_back({body, trigger});
      }
    }
  }
  // Reactions wait until all contacts are collected, because a collider attached by one would grow
  // the vectors being walked above.
  for (const Contact& contact : contacts_) {
    // An earlier reaction may have destroyed either side.
    if (!contact.body || !contact.trigger) continue;
    // A pair reports once and stays silent until it has been apart for a step.
    if (std::ranges::find(before, contact) != before.end()) continue;
    // The copy keeps the function alive even if the reaction destroys its own trigger.
    if (const auto react = contact.trigger->on_enter) react(*contact.body);
  }
}

}  // namespace engine
