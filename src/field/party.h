#pragma once

// The party's marker and how it walks.

#include "engine/node.h"

namespace field {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kBlockTag = "NoMove";

/// Gives the party marker its picture and its collider.
void BuildParty();

/// Stands the party, and the camera with it, at a world position that counts as safe.
void PlaceParty(engine::Vec2 position);
/// The same, revealing the fog at both ends of the jump.
void JumpParty(engine::Vec2 position);

/// Replaces the route by a straight one toward a world position, cut at the map's edge and before
/// a blocking area, and sets off.
void RouteTo(engine::Vec2 target);
/// Drops the route and stops at once, even in the middle of a step.
void HaltParty();

/// Turns a tap on the map into a route.
class TapToRoute : public engine::Behaviour {
 public:
  void Update(float frame_time) override;
};

}  // namespace field
