/*
 * Turns a companion's constant description into a role of the roster; Join announces the follower
 * and then recruits.
 */
#include "story/companions.h"

#include <fmt/core.h>

#include "model/roster.h"
#include "model/solo_role.h"
#include "story/script.h"

namespace story {

model::RolePtr Recruit(const Companion& companion) {
  model::RolePtr role = model::NewRole(companion.role_id, model::kTopGrade);
  role->RoleName = companion.name;
  role->NoDelete = true;
  role->StrGrowUp = companion.growth.strength;
  role->IntGrowUp = companion.growth.wisdom;
  role->DexGrowUp = companion.growth.agility;
  role->TecGrowUp = companion.growth.technique;
  role->ConGrowUp = companion.growth.stamina;
  role->AttTactics = companion.attack_tactic;
  role->ReplayTactics = companion.heal_tactic;
  // Without a profession the role keeps the one NewRole gave it. LearnSkills comes after
  // Professionid is set, and UpData last, when growth and profession are both in place.
  if (companion.profession) {
    role->Professionid = *companion.profession;
    role->LearnSkills();
  }
  role->UpData();
  return role;
}

model::RolePtr Join(const Companion& companion) {
  Point(fmt::format("获得了新追随者【{}】", companion.name));
  return Recruit(companion);
}

}  // namespace story
