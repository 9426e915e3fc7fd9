/*
 * Sets up followers, converts them to and from save records, and rates their power. NewRoleSet
 * starts from a template and Load from a record; both fill every equipment slot and learn the
 * skills before UpData derives the rest. Tables of member pointers let the same loops handle all
 * slots and growth rates. SetCP turns derived attributes and worn pieces into the power score and
 * the key by which the roster is sorted.
 */
#include "model/solo_role.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/random.h"
#include "model/arithmetic.h"
#include "model/checks.h"
#include "model/ids.h"
#include "model/state.h"

namespace model {
namespace {

// Worn indexes this table with the numeric value of a Slot, so the order here must match that
// enum.
constexpr std::array kWorn = {&SoloRole::HeadEquipment,     &SoloRole::BodyEquipment,
                              &SoloRole::HandEquipment,     &SoloRole::FootEquipment,
                              &SoloRole::ArmsEquipment,     &SoloRole::NecklaceEquipment,
                              &SoloRole::RingLeftEquipment, &SoloRole::RingRightEquipment};

/// One of the five growth rates: where the follower, its record and its template keep it.
struct Growth {
  float SoloRole::*rate;
  float RoleSave::*saved;
  std::uint8_t core::Role::*seed;
};
constexpr std::array<Growth, 5> kGrowths = {{
    {&SoloRole::StrGrowUp, &RoleSave::StrGrow, &core::Role::Str},
    {&SoloRole::IntGrowUp, &RoleSave::IntGrow, &core::Role::Int},
    {&SoloRole::DexGrowUp, &RoleSave::DexGrow, &core::Role::Dex},
    {&SoloRole::TecGrowUp, &RoleSave::TecGrow, &core::Role::Tec},
    {&SoloRole::ConGrowUp, &RoleSave::ConGrow, &core::Role::Con},
}};

struct GrowthPool {
  int lowest;
  int highest;
};
// Indexed by grade; both ends of a pool can be drawn.
constexpr std::array<GrowthPool, kTopGrade + 1> kGrowthPools = {
    {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}}};
constexpr int kGrowthDraws = 100;

/// Saves up to this version could hold followers above the level that was then reachable.
constexpr int kLastOverLevelledVersion = 18;
constexpr int kOldTopLevel = 30;
// Added to PX but not to CP, so locking moves a follower up the roster without changing the power
// shown.
constexpr int kLockedSortBonus = 100000;

/// The mean of many draws from the grade's pool, to which the template adds one entry.
float RollGrowth(int grade, int seed) {
  // A grade above the top uses the pool of grade 0 instead of reading past the table.
  const auto [lowest, highest] = kGrowthPools[grade <= kTopGrade ? grade : 0];
  int sum = 0;
  for (int i = 0; i < kGrowthDraws; ++i) {
    // The range has one value more than the pool, and that value stands for the template's seed.
    // Grade 0 draws 0 to 3, where 3 is replaced by the seed, which may lie outside the pool.
    const int drawn = engine::RandomInt(lowest, highest + 2);
    sum += drawn > highest ? seed : drawn;
  }
  return static_cast<float>(sum) / kGrowthDraws;
}

int Grown(float rate, int level) {
  // A rate of 2.5 at level 10 gives 26. The added 1 keeps an attribute at 1 even when its rate is
  // 0.
  return engine::RoundToInt(rate * static_cast<float>(level) + 1.0F);
}

/// The share of the power score that depends on the follower's job.
std::int64_t JobPower(const SoloRole& role) {
  // Widened to 64 bits before adding, so that large attributes cannot overflow; SetCP narrows the
  // total at the end.
  const std::int64_t defences = std::int64_t{role.Armor} + role.Res;
  const std::int64_t sturdiness = role.HP / 4 + defences;
  // Only the strength is weighted. A strength of 101 at 1.5 with a sturdiness of 100 makes 251.5,
  // rounded up to 252.
  const auto attacker = [sturdiness](std::int64_t strength, float weight) {
    return engine::CeilToInt<std::int64_t>(static_cast<float>(strength) * weight +
                                           static_cast<float>(sturdiness));
  };
  switch (role.Kind()) {
    case ProfessionKind::Tank:
      // Health and defences count double here compared with sturdiness: 400 HP and 50 defences
      // score 300 instead of 150.
      return role.HP / 2 + defences * 2;
    case ProfessionKind::Healer:
      return std::int64_t{role.Int} + role.Tec + sturdiness;
    case ProfessionKind::MagicAttacker:
      return attacker(role.Int, 1.5F);
    case ProfessionKind::PhysicalAttacker:
    case ProfessionKind::Skirmisher:
      return attacker(role.Att, 1.5F);
    case ProfessionKind::Technique:
      return std::int64_t{role.Tec} * 2 + sturdiness;
    case ProfessionKind::Hybrid:
      return attacker(std::int64_t{role.Att} + role.Int, 1.3F);
  }
  return 0;
}

bool IsUnique(const SoloEquipment& piece) {
  return !piece.IsEmpty() && std::ranges::count(piece.BasePointList, ids::kUniqueLabel,
                                                &SoloEquipmentPoint::PointId) > 0;
}

void LoadGrowth(SoloRole& role, const RoleSave& record) {
  // One rate above the limit costs the follower all five, which leaves each base attribute at 1.
  const bool tampered = std::ranges::any_of(
      kGrowths, [&](const Growth& growth) { return record.*growth.saved > kHighestHonestGrowth; });
  if (tampered) core::Game().zuobi = true;
  for (const Growth& growth : kGrowths) role.*growth.rate = tampered ? 0 : record.*growth.saved;
}

}  // namespace

void SoloRole::NewRoleSet() {
  const core::Role& row = core::Game().RoleList.at(RoleId);
  Professionid = row.ProfessionID;
  RoleNickName.clear();
  TanXian = Lock = NoDelete = Die = false;
  Level = 1;
  AttTactics = ReplayTactics = 0;
  // Slots get placeholders, not null pointers, because SetCP and Save dereference every slot.
  for (const Slot slot : kAllSlots) Worn(slot) = EmptyPiece(PartOf(slot));
  for (const Growth& growth : kGrowths) this->*growth.rate = RollGrowth(Grade, row.*growth.seed);
  LearnSkills();
  UpData();
}

void SoloRole::LearnSkills() {
  constexpr std::uint8_t kMediumPriority = 1;
  // Drops earlier skills and their tactics. A follower without a profession gets none, since
  // Profession() needs a valid row.
  Skills.assign(HasProfession() ? kSkillCount : 0, {});
  for (std::size_t i = 0; i < Skills.size(); ++i) {
    SoloSkill& skill = Skills[i];
    skill.CopyRow(Profession().Skills.at(i));
    skill.tacvalue = kMediumPriority;
    if (skill.TacTypes == 2) skill.tacvalueadd = 1;
    if (skill.TacTypes == 3 || skill.TacTypes == 4) skill.tacvalueadd = 100;
  }
}

RoleSave SoloRole::Save() const {
  RoleSave record;
  record.NoDelete = NoDelete;
  record.Lock = Lock;
  record.RoleId = RoleId;
  record.RoleName = RoleName;
  record.RoleNickName = RoleNickName;
  record.Level = Level;
  record.Grade = Grade;
  record.Number = Number;
  record.Professionid = Professionid;
  record.AttTactics = AttTactics;
  record.ReplayTactics = ReplayTactics;
  record.Die = Die;
  for (const Growth& growth : kGrowths) record.*growth.saved = this->*growth.rate;
  for (const Slot slot : kAllSlots) record.*SavedSlot(slot) = Worn(slot)->Save();
  // Only the tactics are stored. Load takes the skills from the profession again and matches the
  // entries by position, so their order matters.
  for (const SoloSkill& skill : Skills) {
    record.SkillList.push_back({skill.tacvalue, skill.tacvalueadd});
  }
  return record;
}

void SoloRole::Load(RoleSave record, int version) {
  RoleId = record.RoleId;
  RoleName = std::move(record.RoleName);
  RoleNickName = std::move(record.RoleNickName);
  Lock = record.Lock;
  NoDelete = record.NoDelete;
  Professionid = record.Professionid;
  Number = record.Number;
  Die = record.Die;
  // A level of 34 becomes 30 in a version 18 record but stays 34 in a version 19 one.
  Level = version <= kLastOverLevelledVersion ? std::min(record.Level, kOldTopLevel) : record.Level;
  Grade = record.Grade;
  TanXian = false;
  AttTactics = record.AttTactics;
  ReplayTactics = record.ReplayTactics;
  LoadGrowth(*this, record);
  for (const Slot slot : kAllSlots) {
    SaveEquipment& piece = record.*SavedSlot(slot);
    Worn(slot) =
        IsEmptySlot(piece) ? EmptyPiece(PartOf(slot)) : LoadPiece(std::move(piece), version);
  }
  // Must precede the loop below, as it resets every tactic to its default. The loop stops at the
  // shorter list, so skills without a saved entry keep those defaults.
  LearnSkills();
  for (std::size_t i = 0; i < std::min(Skills.size(), record.SkillList.size()); ++i) {
    Skills[i].tacvalue = record.SkillList[i].tacvalue;
    Skills[i].tacvalueadd = record.SkillList[i].tacvalueadd;
  }
  UpData();
}

void SoloRole::SetCP() {
  // JobPower looks up the profession's kind, which a tourist does not have.
  if (!HasProfession()) {
    CP = 0;
    return;
  }
  // The base attributes come straight from level and growth, but JobPower reads derived fields
  // such as HP and Att, which must be current by now.
  std::int64_t power = BStr() + BInt() + BDex() + BTec() + BCon() + JobPower(*this);
  for (const Slot slot : kAllSlots) power += Worn(slot)->CP;
  CP = engine::Saturate<int>(power);
  // The bonus is added to the 64-bit sum before it is limited to the int range. A locked follower
  // with a power of 5000 sorts at 105000.
  PX = engine::Saturate<int>(power + (Lock ? kLockedSortBonus : 0));
}

bool SoloRole::ChangeEquipment(PiecePtr piece, Slot slot) {
  // A piece of another part is left unworn, yet the result is still true, so true alone does not
  // show that the slot changed.
  if (PartOf(slot) == piece->Part) {
    if (piece->Part == PartKind::Ring && IsUnique(*piece)) {
      // Only the opposite hand is compared, so a unique ring can be replaced by another of the
      // same template on its own hand.
      const PiecePtr& other = slot == Slot::RingLeft ? RingRightEquipment : RingLeftEquipment;
      if (!other->IsEmpty() && other->ID == piece->ID) return false;
    }
    // This drops the slot's pointer to the old piece; a caller who wants to store it must copy
    // that pointer beforehand.
    Worn(slot) = std::move(piece);
  }
  UpData();
  return true;
}

const PiecePtr& SoloRole::Worn(Slot slot) const {
  return this->*kWorn.at(static_cast<std::size_t>(slot));
}

PiecePtr& SoloRole::Worn(Slot slot) { return this->*kWorn.at(static_cast<std::size_t>(slot)); }

void SoloRole::Delete() {
  ModelState& state = State();
  state.FightTeam.Remove(*this, true);
  for (const TeamPtr& team : state.TeamList) team->Remove(*this, false);
  // Matches by address, since names may repeat. Erasing does not renumber the others;
  // RenumberRoster or RoleSort brings Number back in line.
  const auto is_this = [this](const RolePtr& role) { return role.get() == this; };
  std::erase_if(state.DieRoleList, is_this);
  // Last, for the roster may be this follower's only owner.
  std::erase_if(state.SoloRoleList, is_this);
}

const std::string& SoloRole::GetRoleName() const {
  return RoleNickName.empty() ? RoleName : RoleNickName;
}

std::string SoloRole::Sprite() const { return RoleSprite(RoleId); }

const core::Profession& SoloRole::Profession() const {
  return core::Game().ProfessionList.at(Professionid);
}

BaseClass SoloRole::Base() const {
  // Read from the template, so it stays the same when Professionid changes.
  return static_cast<BaseClass>(core::Game().RoleList.at(RoleId).ProfessionID);
}

int SoloRole::BStr() const { return Grown(StrGrowUp, Level); }
int SoloRole::BInt() const { return Grown(IntGrowUp, Level); }
int SoloRole::BDex() const { return Grown(DexGrowUp, Level); }
int SoloRole::BTec() const { return Grown(TecGrowUp, Level); }
int SoloRole::BCon() const { return Grown(ConGrowUp, Level); }

RolePtr LoadRole(RoleSave record, int version) {
  auto role = std::make_shared<SoloRole>();
  role->Load(std::move(record), version);
  return role;
}

std::string RoleSprite(int role_id) { return fmt::format("EventRole/{0}", role_id); }

}  // namespace model
