/*
 * Builds followers from the role templates through the model and moves one of them through all
 * professions, so that names, portraits, skill texts and sounds are tested as the game would
 * produce them. The other tests read the skill and status tables directly and follow their row
 * numbers.
 */
#include "content/content_test.h"
#include "model/roster.h"
#include "model/solo_role.h"

namespace {

using FollowerContent = ContentTest;

TEST_F(FollowerContent, EveryTemplateMakesAFollowerWithANameAndAPortrait) {
  ForEachRow("Roles", game().RoleList, &core::Role::ID, [&](const core::Role& row) {
    // Comes before NewRole, which builds on this row. ASSERT leaves only the lambda, so the
    // remaining templates are still checked.
    ASSERT_LT(row.ProfessionID, std::ssize(game().ProfessionList)) << "ProfessionID";
    const model::RolePtr role = model::NewRole(row.ID, model::kTopGrade);
    EXPECT_NE(role->RoleName, "") << "NameList";
    ExpectSprite(role->Sprite());
    ExpectSprite(fmt::format("Role/{}", row.ID));
  });
  EXPECT_FALSE(game().NomalRoleList.empty() || game().NoRoleList.empty()) << "the tavern's offers";
}

TEST_F(FollowerContent, EveryProfessionHasThreeSkillsThatDescribeThemselves) {
  const model::RolePtr role = model::NewRole(game().NomalRoleList.at(0).ID, 0);
  ForEachRow("Professions", game().ProfessionList, &core::Profession::ID, [&](const auto& row) {
    ExpectOwnName("ProfessionName", row.ProfessionName);
    ExpectRows("Next", row.Next, game().ProfessionList);
    EXPECT_LE(row.Next.size(), 4U) << "Next: only four are offered";
    ExpectRow("NextItem", row.NextItem, game().ExpendItemList);
    ExpectRows("Skills", row.Skills, game().SkillList);
    ASSERT_EQ(std::ssize(row.Skills), model::kSkillCount) << "Skills";
    // One follower is switched from profession to profession. UpData has to run after the change,
    // before Skills is read for the new profession.
    role->Professionid = row.ID;
    role->UpData();
    for (const model::SoloSkill& skill : role->Skills) {
      // The text itself is thrown away; what counts is that describing the skill does not throw.
      EXPECT_NO_THROW(skill.GetStr(*role)) << "Skills: " << skill.SkillId;
      ExpectSound(fmt::format("SkillSound/{}", skill.SkillSound));
    }
  });
}

// A passive scales the skill's own value, so one left to the status's default would not grow.
TEST_F(FollowerContent, StatusesThatAPassiveStrengthensHaveAValueOfTheirOwn) {
  for (const int profession : {34, 36, 38, 42, 43}) {
    for (const int id : game().ProfessionList.at(profession).Skills) {
      const core::Skill& skill = game().SkillList.at(id);
      // Only statuses with a default other than 0 matter: a default of 20 with a BuffValue of 0
      // fails, while a default of 0 is passed over.
      if (skill.BuffId < 0 || game().BuffList.at(skill.BuffId).Value == 0) continue;
      EXPECT_NE(skill.BuffValue, 0) << "Skills.json, row " << id << ", BuffValue";
    }
  }
}

TEST_F(FollowerContent, SkillsAndStatusesAreWhole) {
  ForEachRow("Skills", game().SkillList, &core::Skill::SkillId, [&](const core::Skill& row) {
    EXPECT_NE(row.SkillName, "") << "SkillName";
    EXPECT_GE(row.AttNumber, 1) << "AttNumber";
    // Only -1 stands for no status here; any other negative id goes to the look-up.
    if (row.BuffId != -1) ExpectRow("BuffId", row.BuffId, game().BuffList);
    ExpectSprite(fmt::format("Skill/{}", row.SkillTypeId));
  });
  ForEachRow("Buffs", game().BuffList, &core::Buff::BuffId, [&](const core::Buff& row) {
    ExpectOwnName("BuffName", row.BuffName);
    ExpectSprite(fmt::format("Buff/{}", row.BuffId));
  });
}

}  // namespace
