/*
 * Advances the hazards on the followers' cells frame by frame and turns them into damage and
 * statuses. Both kinds grow by the time passed, and act only when they are large enough, except
 * for a zone, which hurts from its first frame. A false from either Update means that the hazard
 * is over.
 */
#include "battle/rules/hazards.h"

#include "battle/rules/arena.h"

namespace battle {
namespace {

constexpr float kFullGrown = 0.95f;
constexpr float kTrapGrowthPerSecond = 2;

}  // namespace

float PreyFactor(const core::EnemySkill& skill, const RoleEvent& follower) {
  return follower.FindStatus(skill.AddBuff) ? 1 + static_cast<float>(skill.AddBuffValue) / 100 : 1;
}

bool SizeGrow::Update(Arena& arena, float seconds) {
  if (!arena.fighting()) return false;
  // A Delayed of 10 grows by 1 a second and strikes after about 0.95 seconds; 20 takes half as
  // long.
  size += static_cast<float>(ES->Delayed) / 10 * seconds;
  if (size <= kFullGrown) return true;
  if (RoleEvent* follower = arena.LandOn(REPos, explodes())) {
    Strike(*follower);
  } else if (explodes()) {
    for (RoleEvent& each : arena.RoleEventList) Strike(each);
  }
  return false;
}

void SizeGrow::Strike(RoleEvent& follower) const {
  const float dealt = follower.Damage(blow * PreyFactor(*ES, follower), {.level = Level});
  // A strike that does no damage leaves no status either.
  if (dealt > 0 && ES->BuffId >= 0) follower.AddBuff({BuffValue, ES->BuffTime}, ES->BuffId, Level);
}

bool GroundEffect::Update(Arena& arena, float seconds) {
  if (Ctime <= 0 || ee->die || !arena.fighting()) return false;
  Ctime -= seconds;
  size += kTrapGrowthPerSecond * seconds;
  if (size >= kFullGrown) size = 1;

  RoleEvent* follower = arena.CardAt(cell);
  if (!follower) return true;
  const RoleEvent::Attack silent{.level = ee->level, .notip = true};
  if (!trap) {
    follower->Damage(Blow::Of(Value * seconds, Magic), silent);
    return true;
  }
  // The trap has grown even while the cell was empty, so it may go off as soon as someone steps
  // in.
  if (size < 1) return true;
  arena.Break(Feat::AvoidedTraps);
  for (RoleEvent& each : arena.RoleEventList) {
    if (Boom || &each == follower) each.Damage(Blow::Of(Value, Magic), silent);
  }
  return false;
}

}  // namespace battle
