/*
 * Builds the world in which the rule tests run. SetUp resets the model state and refills the
 * follower, skill and equipment tables before each test, with every row's id equal to its index.
 * The helpers then add single affix rows, a follower with round numbers, worn pieces and save
 * records. Tests may change rows freely, since the next SetUp writes them anew.
 */
#include "model/rules_test.h"

#include <utility>

#include "model/ids.h"

namespace model {
namespace {

// Row is deduced from the table and the member pointer, so callers can pass the sample row as a
// bare braced list. The size has to fit the 16-bit counter.
template <class Row>
void Fill(std::vector<Row>& table, int size, const Row& row, std::int16_t Row::*id) {
  table.assign(size, row);
  for (std::int16_t i = 0; i < size; ++i) table[i].*id = i;
}

void SetFollowerTables(core::Manage& game) {
  Fill(game.RoleList, 9, {}, &core::Role::ID);
  for (core::Role& row : game.RoleList) row.ProfessionID = row.ID;
  // Comes after the loop, which would otherwise overwrite the -1 with the row's own id.
  game.RoleList.back().ProfessionID = -1;
  // These lists hold copies, so they are taken once the profession ids are final. Templates 0 to 6
  // are the normal ones, 8 is apart and 7 is in neither list.
  game.NomalRoleList.assign(game.RoleList.begin(), game.RoleList.begin() + 7);
  game.NoRoleList = {game.RoleList.back()};
  Fill(game.ProfessionList, 53, {.ProfessionName = "学徒", .Skills = {0, 1, 2}, .Level = 1},
       &core::Profession::ID);
}

void SetSkillTables(core::Manage& game) {
  Fill(game.BuffList, 16, {}, &core::Buff::BuffId);
  // Replaces the entire row, so the id has to be given again.
  game.BuffList[1] = {.BuffId = 1,
                      .BuffName = "燃烧",
                      .Magic = true,
                      .BuffType = 2,
                      .Addition = 3,
                      .Value = 50,
                      .AddValue = 3,
                      .AddType = 1};
  game.BuffList[2] = {.BuffId = 2, .BuffName = "中毒", .BuffType = 3, .Value = 10};
  game.BuffList[15] = {.BuffId = 15, .BuffName = "坚甲", .BuffType = 14, .Value = 8};
  // The order matters: professions and tests use a skill's id as its index.
  game.SkillList = {
      {.SkillId = 0,
       .SkillName = "斩击",
       .SkillTypeId = 1,
       .DamageTypeList = {{false, 1, 100}},
       .Expend = 10,
       .Hit = 100,
       .AttNumber = 1,
       .BuffId = 2,
       .BuffHit = 30,
       .BuffValue = 20,
       .BuffTar = 5,
       .BuffTime = 4,
       .NextTime = 10},
      {.SkillId = 1,
       .SkillName = "火球",
       .SkillTypeId = 2,
       .DamageTypeList = {{true, 3, 200}},
       .Expend = 20,
       .Hit = 100,
       .All = true,
       .AttNumber = 1,
       .BuffId = 1,
       .BuffHit = 100,
       .BuffTar = 5,
       .BuffTime = 6,
       .LongRange = true,
       .NextTime = 15,
       .TacTypes = 2},
      {.SkillId = 2,
       .SkillName = "治愈",
       .SkillTypeId = 3,
       .RecoveryTypeList = {{false, 0, 30}},
       .Hit = 100,
       .AttNumber = 1,
       .BuffId = ids::kHardArmor,
       .BuffHit = 100,
       .BuffTar = 1,
       .BuffTime = 2.5F,
       .TacTypes = 3},
  };
}

void SetEquipmentTables(core::Manage& game) {
  Fill(game.AffixList, 146, {.LineGrowUp = 10}, &core::Affix::AffixId);
  Fill(game.EquipmentList, 226, {.EquipmentPatrId = 7, .EquipmentName = "铁器", .Part = 4},
       &core::Equipment::EquipmentId);
  // Has to follow Fill, which makes every template a weapon. Afterwards a part's number is also
  // the id of a template for it, which Wear relies on.
  for (std::uint8_t part = 0; part < kAllParts.size(); ++part) game.EquipmentList[part].Part = part;
  game.SuitList.clear();
}

}  // namespace

void RulesTest::SetUp() {
  GameTest::SetUp();
  // Drops the followers and pieces that an earlier test left behind.
  State() = {};
  SetFollowerTables(game());
  SetSkillTables(game());
  SetEquipmentTables(game());
}

int RulesTest::AddAffix(const AffixDraft& draft) {
  const auto narrow = [](auto value) { return static_cast<std::int16_t>(value); };
  std::vector<core::Affix>& table = game().AffixList;
  // The size before the insertion becomes the id, 146 for the first added row. Growing the table
  // can move it, so references to rows taken earlier must not be used afterwards.
  table.push_back({narrow(table.size()), narrow(draft.type), narrow(draft.affix_class),
                   narrow(draft.base), narrow(draft.line), narrow(draft.index)});
  return table.back().AffixId;
}

RolePtr RulesTest::Follower(int base) {
  auto role = std::make_shared<SoloRole>();
  role->RoleId = static_cast<std::int16_t>(base);
  role->RoleName = "阿甲";
  role->NewRoleSet();
  // Level and growths are set after NewRoleSet so that these values stand, and before UpData so
  // that it works from them.
  role->Level = 10;
  role->StrGrowUp = role->IntGrowUp = role->DexGrowUp = role->TecGrowUp = role->ConGrowUp = 9.4F;
  role->UpData();
  return role;
}

SoloEquipment& RulesTest::Wear(SoloRole& role, Slot slot, std::vector<SoloEquipmentPoint> affixes) {
  const PiecePtr piece = LoadPiece(Record(static_cast<int>(PartOf(slot)), 10));
  // Set after loading, because LoadPiece derives affix values itself and would not keep the exact
  // ones. The returned reference is good only while the role still holds the piece.
  piece->BasePointList = std::move(affixes);
  role.ChangeEquipment(piece, slot);
  return *piece;
}

// Fields not named here keep their defaults; tests add enhancements, base affixes or slots before
// loading.
SaveEquipment RulesTest::Record(int id, int level, std::vector<SoloEquipmentPoint> affixes) {
  return {.EquipmentLevel = static_cast<std::int16_t>(level),
          .PointList = std::move(affixes),
          .ID = static_cast<std::int16_t>(id)};
}

}  // namespace model
