// Enemies, their skills and their teams.

#include <algorithm>

#include "battle/enemy_preview.h"
#include "content/content_test.h"

namespace {

using core::DropKind;

// The helpers are static, so lambdas without a capture can call them and ExpectDrop can be handed
// to an algorithm by name.
class EnemyContent : public ContentTest {
 protected:
  // A negative id passes as "no status"; 0 is already a real row and is looked up.
  static void ExpectStatusOrNone(const char* field, int id) {
    if (id >= 0) ExpectRow(field, id, game().BuffList);
  }

  // DropId is a row number whose table depends on Type. The handled kinds return from inside the
  // switch, so a Type that no case names falls out of it and reaches the failure at the end.
  static void ExpectDrop(const core::MoeDrop& drop) {
    switch (drop.Type) {
      case DropKind::Piece:
      case DropKind::FinePiece:
        return ExpectRow("DropId", drop.DropId, game().EquipmentList);
      case DropKind::RawItem:
        return ExpectRow("DropId", drop.DropId, game().RawItemList);
      case DropKind::Consumable:
        return ExpectRow("DropId", drop.DropId, game().ExpendItemList);
      case DropKind::Recipe:
        return ExpectRow("DropId", drop.DropId, core::FormulaJsonLoad());
      case DropKind::Daily:
        return ExpectRow("DropId", drop.DropId, game().DayDropList);
      case DropKind::Reputation:
        // The bound is strict: a DropChance of 100 fails and 101 passes.
        EXPECT_GT(drop.DropChance, 100) << "DropChance gives no reputation";
        return ExpectRow("DropId", drop.DropId, game().PrestigeList);
      case DropKind::Rune:
        return ExpectRow("DropId", drop.DropId, game().RuneItemList);
      case DropKind::PityPiece:
      case DropKind::Crystal:
        return;
    }
    ADD_FAILURE() << "a drop's Type";
  }
};

TEST_F(EnemyContent, EnemiesHaveNamesPicturesSkillsAndSounds) {
  ForEachRow("Enemys", game().EnemyList, &core::Enemy::EnemyId, [this](const core::Enemy& enemy) {
    ExpectOwnName("EnemeyName", enemy.EnemeyName);
    ExpectSprite(fmt::format("Enemy/{}", enemy.EnemyImageId));
    ExpectRows("EnemySkillIdList", enemy.EnemySkillIdList, game().EnemySkillList);
    // AI holds positions in this enemy's own EnemySkillIdList, not skill ids: with three skills
    // only 0, 1 and 2 are valid.
    ExpectRows("AI", enemy.AI, enemy.EnemySkillIdList);
    EXPECT_EQ(enemy.SoundList.size(), enemy.EnemySkillIdList.size()) << "SoundList";
    for (const int sound : enemy.SoundList) ExpectSound(fmt::format("Sound/{}", sound));
    if (enemy.MapID >= 0) ExpectRow("MapID", enemy.MapID, game().MapList);
  });
  ForEachRow("EnemySkills", game().EnemySkillList, &core::EnemySkill::EnemySkillId,
             [](const core::EnemySkill& skill) {
               EXPECT_NE(skill.EnemySkillName, "") << "EnemySkillName";
               ExpectStatusOrNone("BuffId", skill.BuffId);
               ExpectStatusOrNone("AddBuff", skill.AddBuff);
             });
}

// Cooldowns fall only when an enemy acts, and a melee skill needs somebody in the front row.
TEST_F(EnemyContent, EveryEnemyHasASkillThatItCanAlwaysUse) {
  ForEachRow("Enemys", game().EnemyList, &core::Enemy::EnemyId, [](const core::Enemy& enemy) {
    // Takes a position from AI and goes through EnemySkillIdList to the skill row. One such skill
    // is enough, but it has to be listed in AI; an empty AI fails because any_of over nothing is
    // false.
    const auto always_usable = [&](int slot) {
      const core::EnemySkill& skill = game().EnemySkillList.at(enemy.EnemySkillIdList.at(slot));
      return skill.CD <= 1 && skill.LongRange;
    };
    EXPECT_TRUE(std::ranges::any_of(enemy.AI, always_usable)) << "AI";
  });
}

TEST_F(EnemyContent, BetweenThemTheyUseEveryTraitAreaAndTargetRule) {
  std::set<int> traits, areas, targets;
  for (const core::Enemy& enemy : game().EnemyList) {
    traits.insert(enemy.Type);
    for (const int id : enemy.EnemySkillIdList) {
      areas.insert(game().EnemySkillList.at(id).AttSize);
      // Rules from 8 upward are folded into one, so 8 and 12 count once. With 0 to 7 that makes
      // the nine values expected below.
      targets.insert(std::min<int>(game().EnemySkillList.at(id).AttTar, 8));
    }
  }
  // The sets are compared by size only. Data that brings in a further value fails as surely as
  // data that drops one, so these counts must change along with the tables.
  EXPECT_EQ(traits.size(), 8u) << "Enemys.json, Type";
  EXPECT_EQ(areas.size(), 10u) << "EnemySkills.json, AttSize";
  EXPECT_EQ(targets.size(), 9u) << "EnemySkills.json, AttTar";
}

TEST_F(EnemyContent, TeamsFitTheirFormationsAndDropRealThings) {
  ForEachRow("EnemyTeams", game().EnemyTeamList, &core::EnemyTeam::EnemyTeamId,
             [](const core::EnemyTeam& team) {
               ExpectRows("EnemyIDList", team.EnemyIDList, game().EnemyList);
               const auto& formation = game().EnemyTeamTemplateList.at(team.EnemyTeamTemplateID);
               // One enemy for each place of the formation: three places need exactly three ids,
               // no fewer and no more.
               EXPECT_EQ(team.EnemyIDList.size(), formation.EnemyList.size()) << "EnemyIDList";
               std::ranges::for_each(team.MoreDropList, ExpectDrop);
             });
  // Despite its name, MoreDropList is a single drop in this table, while a team holds a list of
  // them.
  ForEachRow("DayDrops", game().DayDropList, &core::DayDrop::ID,
             [](const core::DayDrop& daily) { ExpectDrop(daily.MoreDropList); });
}

TEST_F(EnemyContent, CardsOfAFormationStayInTheirAreaAndApart) {
  // The area is centred on the origin, so PosX and PosY count from its middle and may be negative.
  const engine::Rect area = engine::Rect::Around({}, battle::kEnemyAreaSize);
  for (int row = 0; const core::EnemyTeamTemplate& formation : game().EnemyTeamTemplateList) {
    SCOPED_TRACE(fmt::format("EnemyTeams.json, formation {}", row++));
    std::vector<engine::Rect> cards;
    for (const core::EnemyTeamSelf& slot : formation.EnemyList) {
      const engine::Vec2 center{static_cast<float>(slot.PosX), static_cast<float>(slot.PosY)};
      // The card grows with the slot's Size. Pulling its edges in by 1 lets it touch the border of
      // the area or a neighbour without failing.
      const auto card = engine::Rect::Around(center, battle::kEnemyCardSize * slot.Size).Inset(1);
      EXPECT_TRUE(area.Contains({card.left(), card.top()}) &&
                  area.Contains({card.right(), card.bottom()}));
      // Compared with the earlier cards before it joins them, so a card never meets itself and
      // each pair is tested once.
      for (const engine::Rect& other : cards) EXPECT_FALSE(card.Overlaps(other));
      cards.push_back(card);
    }
  }
}

}  // namespace
