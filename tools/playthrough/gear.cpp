#include "playthrough/gear.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "playthrough/directions.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

using model::SoloRole;

/// Nobody changes clothes for less than this gain in `Worth`.
constexpr double kNoticeableGain = 0.01;
/// Pieces this far below the follower's level are not looked at while the slot is filled.
constexpr int kOutdatedLevels = 12;
/// The length of the fight over which regeneration is counted.
constexpr double kFightSeconds = 15;

double SecondsPerAction(const SoloRole& role) {
  const double scale = 4.0 * role.Level;
  const double flexible = role.BaseTime % 10 / 10.0 * scale / (std::max(role.Speed, 0) + scale);
  return 0.5 + role.BaseTime / 10 + flexible;
}

/// Damage and healing per second, roughly.
double Output(const SoloRole& role) {
  double total = 1;
  for (const model::SoloSkill& skill : role.Skills) {
    total += (skill.d + skill.p + std::max(skill.r, 0) + skill.shield) *
             std::max<int>(skill.AttNumber, 1);
  }
  return total * (1 + role.Crit / 100.0 * role.CritD / 100.0) / SecondsPerAction(role);
}

/// The damage that it takes to fell the follower, roughly.
double Toughness(const SoloRole& role) {
  const double halving = 2.0 * role.Level + 4;
  const auto let_through = [halving](int defence) {
    return halving / (halving + std::max(defence, 0));
  };
  return std::max(role.HP + role.HPUp * kFightSeconds, 1.0) /
         (0.6 * let_through(role.Armor) + 0.4 * let_through(role.Res));
}

double Worth(const SoloRole& role) {
  const double caution = role.Kind() == model::ProfessionKind::Tank ? 0.7 : 0.35;
  return caution * std::log(Toughness(role)) + (1 - caution) * std::log(Output(role));
}

bool IsRainbowSword(const model::PiecePtr& piece) {
  return !piece->IsEmpty() && piece->ID == kRainbowSword;
}

}  // namespace

bool PartyShowsRainbowSword() {
  return std::ranges::any_of(
      Party(), [](const model::RolePtr& member) { return IsRainbowSword(member->ArmsEquipment); });
}

model::PiecePtr BetterPiece(const SoloRole& role, model::Slot slot) {
  const model::PieceList& stored = model::FindSEL(model::PartOf(slot));
  if (core::Quest(kRainbowQuest).State == core::QuestState::NotTaken) {
    // Somebody has to carry the sword until the mage who seeks it has seen it.
    if (IsRainbowSword(role.Worn(slot))) return nullptr;
    const auto sword = std::ranges::find_if(stored, IsRainbowSword);
    if (sword != stored.end() && &role == Party().back().get() && !PartyShowsRainbowSword()) {
      return *sword;
    }
  }
  const int oldest = role.Worn(slot)->IsEmpty() ? 0 : role.Level - kOutdatedLevels;
  model::PiecePtr best;
  double to_beat = Worth(role) + kNoticeableGain;
  SoloRole fitting = role;
  for (const model::PiecePtr& piece : stored) {
    if (piece->EquipmentLevel < oldest || !fitting.ChangeEquipment(piece, slot)) continue;
    if (Worth(fitting) <= to_beat) continue;
    to_beat = Worth(fitting);
    best = piece;
  }
  return best;
}

}  // namespace playthrough
