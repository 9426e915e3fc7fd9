/*
 * Checks saved records against the game's tables before they are loaded, and returns the text of
 * the first problem found, or nothing. A follower's check ends with its worn pieces, and a piece's
 * check goes on to its affixes and sockets; the slot is put in front of the message on the way
 * back. Numbers that index a table are compared with its size, so the tables must be loaded first.
 */
#include "model/checks.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/numeric.h"
#include "model/dust.h"
#include "model/team.h"

namespace model {
namespace {

/// A follower's level: far above the world level that caps it in play.
constexpr int kHighestLevel = 250;
constexpr int kMostBaseAffixes = 16;
// These three are counts: with 5, a value of 4 passes and 5 is refused.
constexpr int kAttackTactics = 5;
constexpr int kHealTactics = 7;
constexpr int kPriorities = 4;

Problem CheckAffixes(std::string_view field, const std::vector<SoloEquipmentPoint>& affixes,
                     int most) {
  if (std::ssize(affixes) > most) return fmt::format("{}: too many entries", field);
  for (const SoloEquipmentPoint& entry : affixes) {
    // A negative id marks an empty entry and passes. `std::ssize` keeps the comparison signed;
    // against `size()`, -1 would turn into a huge number and be refused.
    if (entry.PointId >= std::ssize(core::Game().AffixList)) {
      return fmt::format("{}: no affix {}", field, entry.PointId);
    }
  }
  return {};
}

Problem CheckSockets(const SaveEquipment& record) {
  const auto kind = static_cast<SocketKind>(record.ZhuBao);
  if (kind > SocketKind::Enchant) return OutOfRange("ZhuBao", record.ZhuBao);
  if (record.SlotPointList.size() > kRandomAffixCount) return "SlotPointList: too many entries";
  // Only sockets with runes are looked up in the rune table. `record.ID` must already be a valid
  // row here, which is why `CheckPiece` tests it before it calls this.
  const bool holds_runes =
      kind != SocketKind::None && !HoldsDust(kind, core::Game().EquipmentList[record.ID]);
  for (const int rune : record.SlotPointList) {
    if (holds_runes && rune != kEmptySocket && !engine::InRange(core::Game().RuneItemList, rune)) {
      return fmt::format("SlotPointList: no rune {}", rune);
    }
  }
  return {};
}

Problem CheckWorn(const RoleSave& record) {
  for (const Slot slot : kAllSlots) {
    const SaveEquipment& piece = record.*SavedSlot(slot);
    if (IsEmptySlot(piece)) continue;
    if (const Problem problem = CheckPiece(piece)) {
      // Gives, for example, "slot 3: ID: 900 is out of range".
      return fmt::format("slot {}: {}", static_cast<int>(slot), *problem);
    }
  }
  return {};
}

}  // namespace

Problem OutOfRange(std::string_view field, std::int64_t value) {
  return fmt::format("{}: {} is out of range", field, value);
}

Problem CheckPiece(const SaveEquipment& record) {
  if (!engine::InRange(core::Game().EquipmentList, record.ID)) return OutOfRange("ID", record.ID);
  if (record.EquipmentId < 0) return OutOfRange("EquipmentId", record.EquipmentId);
  // Loading takes a level above the highest for tampering; a code or a mail may not carry one.
  if (record.EquipmentLevel < 0) return OutOfRange("EquipmentLevel", record.EquipmentLevel);
  if (record.QiangHua < 0) return OutOfRange("QiangHua", record.QiangHua);
  if (auto problem = CheckAffixes("PointList", record.PointList, kRandomAffixCount)) return problem;
  if (auto problem = CheckAffixes("BasePointList", record.BasePointList, kMostBaseAffixes)) {
    return problem;
  }
  return CheckSockets(record);
}

Problem CheckRole(const RoleSave& record) {
  const core::Manage& game = core::Game();
  if (!engine::InRange(game.RoleList, record.RoleId)) return OutOfRange("RoleId", record.RoleId);
  // Only the upper end is tested, so a negative number passes, unlike with `RoleId`: a follower
  // may have no profession.
  if (record.Professionid >= std::ssize(game.ProfessionList)) {
    return OutOfRange("Professionid", record.Professionid);
  }
  if (record.Level < 1 || record.Level > kHighestLevel) return OutOfRange("Level", record.Level);
  if (record.Grade > kTopGrade) return OutOfRange("Grade", record.Grade);
  if (record.AttTactics >= kAttackTactics) return OutOfRange("AttTactics", record.AttTactics);
  if (record.ReplayTactics >= kHealTactics) {
    return OutOfRange("ReplayTactics", record.ReplayTactics);
  }
  // The smallest of the five stands for them all. Rates above `kHighestHonestGrowth` pass, as
  // loading flags those instead.
  if (std::min({record.StrGrow, record.IntGrow, record.DexGrow, record.TecGrow, record.ConGrow}) <
      0) {
    return "a growth rate is negative";
  }
  for (const RoleSuitA& tactic : record.SkillList) {
    if (tactic.tacvalue >= kPriorities) return OutOfRange("tacvalue", tactic.tacvalue);
  }
  return CheckWorn(record);
}

Problem CheckTeam(const TeamSave& record, std::size_t roster_size) {
  const std::vector<int>& numbers = record.TeamRoleNumber;
  // The loop reads both lists with one index, so their lengths must agree first.
  if (record.TeamROlePos.size() != numbers.size()) return "TeamROlePos: not one cell per member";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int cell = record.TeamROlePos[i];
    // The cast turns a negative number into a huge one, so a single comparison refuses it too.
    if (static_cast<std::size_t>(numbers[i]) >= roster_size) {
      return OutOfRange("TeamRoleNumber", numbers[i]);
    }
    if (cell < 0 || cell >= kFormationCells) return OutOfRange("TeamROlePos", cell);
  }
  return {};
}

}  // namespace model
