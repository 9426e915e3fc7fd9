/*
 * Builds followers and keeps the roster list in order. MakeRole sets up each one; NewRole then
 * adds it to the roster, while the tavern functions only place theirs in PubRuleList or NextRole.
 * NewPubRole mixes ordinary offers with a recruit rolled ahead by SetNextRole, using a countdown
 * held in the model state. Number mirrors a follower's list index, so sorting ends with a
 * renumbering.
 */
#include "model/roster.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "engine/random.h"
#include "model/state.h"

namespace model {
namespace {

constexpr int kOfferCount = 3;
constexpr int kTouristPercent = 50;
/// Ordinary offers between two SS recruits.
constexpr int kShortestCountdown = 3;
constexpr int kLongestCountdown = 20;

struct Names {
  BaseClass base;
  // All five entries must be filled: a missing one would be a null pointer, from which
  // SetNewRoleName would build a string.
  std::array<const char*, 5> male;
  std::array<const char*, 5> female;
};

constexpr std::array<Names, 8> kNames = {{
    {BaseClass::Mage,
     {"阿奇柏德", "安东尼", "奥布里", "艾布纳", "阿道夫"},
     {"佐伊", "露西", "南希", "帕里", "吉娜"}},
    {BaseClass::Priest,
     {"安格斯", "阿尔文", "安东尼奥", "奥斯顿", "艾伯特"},
     {"菲奥娜", "帕斯⾥", "艾莉莎", "安吉拉", "天使"}},
    {BaseClass::Hunter,
     {"亚特伍德", "艾伦", "亚尔林", "亚希伯恩", "阿诺德"},
     {"安娜贝⼉", "克拉拉", "杰茜", "雅娜", "伊丽娅"}},
    {BaseClass::Assassin,
     {"艾富里", "亚恒", "亚尔维斯", "布鲁斯", "柏特莱姆"},
     {"凯特", "菲丝", "妮可", "泽拉", "奥丽芙"}},
    {BaseClass::Warrior,
     {"安德鲁", "阿奇尔", "亚力士", "安得烈", "亚尔曼"},
     {"弗洛拉", "盖尔", "汉娜", "阿利索", "艾弗里"}},
    {BaseClass::Fighter,
     {"阿尔杰", "安迪", "阿姆斯特朗", "亚摩斯", "亚历山大"},
     {"邦妮", "丹妮", "瑞雅", "哈珀", "海泽尔"}},
    {BaseClass::Knight,
     {"奥德里奇", "亚度尼斯", "奥格斯格", "阿尔瓦", "亚瑟"},
     {"玛德琳", "爱丽丝", "凯茜", "米歇尔", "阿利安娜"}},
    {BaseClass::Tourist,
     {"王", "阿迪", "马布里", "艾尔温", "辛"},
     {"得利真", "露露", "卡帕", "卡库里", "吉吉"}},
}};

RolePtr MakeRole(const core::Role& row, std::string name, int grade) {
  auto role = std::make_shared<SoloRole>();
  role->RoleId = row.ID;
  role->RoleName = std::move(name);
  role->Grade = static_cast<std::uint8_t>(grade);
  // NewRoleSet reads RoleId and Grade to roll the growth rates, so both must be set before this
  // call.
  role->NewRoleSet();
  return role;
}

RolePtr MakeStranger(const core::Role& row, int grade) {
  return MakeRole(row, SetNewRoleName(row.ProfessionID, row.Man), grade);
}

RolePtr MakeOffer() {
  const core::Manage& game = core::Game();
  if (engine::Chance(kTouristPercent)) {
    return MakeStranger(engine::RandomEntry(game.NoRoleList), 0);
  }
  const core::Role& row = engine::RandomEntry(game.NomalRoleList);
  // The upper bound is excluded, so an ordinary offer stays below kTopGrade; only SetNextRole
  // rolls that grade.
  return MakeStranger(row, engine::RandomInt(0, kTopGrade));
}

}  // namespace

RolePtr NewRole(int id, int grade) {
  const core::Role& row = core::Game().RoleList.at(id);
  // A template with its own names takes one of them; the others draw from kNames by profession and
  // sex.
  RolePtr role = row.NameList.empty() ? MakeStranger(row, grade)
                                      : MakeRole(row, engine::RandomEntry(row.NameList), grade);
  State().SoloRoleList.push_back(role);
  RoleSort();
  return role;
}

void RoleSort() {
  // Equal sort keys keep their present order, so repeated sorting does not shuffle followers.
  std::ranges::stable_sort(State().SoloRoleList, std::greater{}, &SoloRole::PX);
  RenumberRoster();
}

void RenumberRoster() {
  std::int16_t number = 0;
  for (const RolePtr& role : State().SoloRoleList) role->Number = number++;
}

void UpDataFightTeam() {
  for (const TeamPos& member : State().FightTeam.TeamPosList) member.soloRole->UpData();
}

std::string SetNewRoleName(int profession, bool man) {
  const auto names = std::ranges::find(kNames, static_cast<BaseClass>(profession), &Names::base);
  if (names == kNames.end()) return "";
  return engine::RandomEntry(man ? names->male : names->female);
}

void NewPubRole() {
  ModelState& state = State();
  state.PubRuleList.clear();
  for (int i = 0; i < kOfferCount; ++i) {
    // The countdown counts offers, not days. At 1, the first offer is ordinary, the second is the
    // SS recruit, and the third already lowers the new countdown. As that starts at 3 or more, a
    // batch of three holds at most one SS recruit.
    if (state.NextRoleNumber != 0) {
      state.PubRuleList.push_back(MakeOffer());
      --state.NextRoleNumber;
      continue;
    }
    state.PubRuleList.push_back(state.NextRole);
    state.NextRoleNumber =
        static_cast<std::uint8_t>(engine::RandomInt(kShortestCountdown, kLongestCountdown + 1));
    // The offer list holds its own pointer to the recruit, so replacing NextRole leaves the offer
    // intact.
    SetNextRole();
  }
}

void NomalPubRole() {
  State().PubRuleList.clear();
  for (int i = 0; i < kOfferCount; ++i) State().PubRuleList.push_back(MakeOffer());
}

void SetNextRole() {
  State().NextRole = MakeStranger(engine::RandomEntry(core::Game().NomalRoleList), kTopGrade);
}

}  // namespace model
