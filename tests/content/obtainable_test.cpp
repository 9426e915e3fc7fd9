// Everything in the tables can be met, won, bought or made by a player.

#include <algorithm>
#include <map>

#include "battle/ids.h"
#include "content/content_test.h"
#include "engine/resources.h"
#include "field/fu_ben.h"
#include "field/ids.h"
#include "field/map_data.h"
#include "manor/ids.h"
#include "model/ids.h"
#include "model/pools.h"
#include "online/ids.h"
#include "story/companions.h"
#include "story/ids.h"

namespace {

using core::DropKind;
using Ids = std::set<int>;
using Kind = core::MapEventKind;

// Used twice: as the number of dungeons loaded for their battles and as the upper bound for the Id
// of a quest's Dungeon goal. Both have to agree, or a quest could ask for a dungeon whose teams
// were never counted.
constexpr int kDungeonCount = 5;

/// The ids that have a source.
struct Sources {
  // Each set holds row numbers of one table, so the same number in two sets means two unrelated
  // things.
  Ids enemies, teams, plots, pieces, raw, consumables, forge, tailor, achievements;
};

/// What the game's code hands out, not its tables.
Sources FromCode() {
  using namespace ids;
  constexpr int kWeatherCount = 6;
  constexpr int kMasterSmith = 10;
  // Sets that aren't named here start empty and are filled from the tables in SetUp. An enemy
  // listed here counts as met but brings no drops, because drops belong to teams; a fight whose
  // loot matters has to be listed under teams.
  Sources sources{
      // The story's own fights.
      .enemies = {kAmbusher, kTrainingTreant, kQuizPunisher, kDemonWarrior, kBoneDemon, kTombKeeper,
                  kRiftDemon},
      .teams = {kSwampDemonTeam, kCrocodileDemonTeam},
      // Gifts of the story.
      .pieces = {kPlatisShield, kPlatisNecklace, kSnowmanHat, kSnowmanCoat, kSnowmanGloves,
                 kSnowmanBoots, kRuneGreatsword},
      .raw = {kSparringPrize},
      // The punch and the echo from any victory; the story's oscillator.
      .consumables = {kPunch, kOtherWorldEcho, kOscillator},
      // For quests, the forge, dungeons and the other world.
      .achievements = {kKaliyaMedal, kCallToArms, kMasterSmith, kWindPeakAchievement,
                       kRiftRaidAchievement, kRiftDepthTen, kRiftDepthTwenty},
  };
  for (const SeaMonster& monster : kSeaMonsters) sources.achievements.insert(monster.achievement);
  // Relies on the dust ids being consecutive; both ends are included.
  for (int dust = model::ids::kAttributeDust; dust <= model::ids::kSpecialDust; ++dust)
    sources.raw.insert(dust);
  // The stones lie in a row, one for each weather: with six weathers the last is kFirstPrayerStone
  // + 5.
  for (int weather = 0; weather < kWeatherCount; ++weather)
    sources.raw.insert(kFirstPrayerStone + weather);
  return sources;
}

/// What needs a date, a code or the server.
void AddOutOfSeason(Sources& sources) {
  // Only the team is needed for its loot, since AddTeam later adds what it drops.
  sources.teams.insert(ids::kVoidSeaTeam);
  sources.enemies.insert(ids::kVoidSeaCreatures.begin(), ids::kVoidSeaCreatures.end());
  sources.enemies.insert({ids::kScruffySwordsman, ids::kManaSprite});
  sources.pieces.insert({ids::kSwordsmanBlade, ids::kSpriteRing, online::ids::kSpringShoes,
                         online::ids::kFestivalCrown});
  sources.raw.insert({ids::kFestivalLeaf, ids::kFestivalRibbon, ids::kSwordsmanGourd,
                      ids::kSpriteLight, ids::kCrystalPicture});
}

class Obtainable : public ContentTest {
 protected:
  // The order matters. Teams are gathered first from maps, battlefields, dungeons and the fixed
  // lists, and only then expanded into enemies and drops, so a team added after that loop would
  // contribute neither. AddWhatIsMade comes last because it follows upgrades from the pieces found
  // so far.
  void SetUp() override {
    ContentTest::SetUp();
    AddOutOfSeason(has);
    for (const core::Map& map : game().MapList) AddMap(map);
    for (int id = 0; id < ids::kBattlefieldCount; ++id) {
      AddMap(field::PlainMap(field::LoadBattlefield(id)));
    }
    for (int id = 0; id < kDungeonCount; ++id) AddDungeon(field::LoadFuBen(id));
    has.teams.insert({ids::kSeaMonsterEasy, ids::kSeaMonsterHard, ids::kSeaMonsterNightmare});
    has.teams.insert(ids::kFirstBattlefieldBosses.begin(), ids::kFirstBattlefieldBosses.end());
    has.teams.insert(ids::kSecondBattlefieldBosses.begin(), ids::kSecondBattlefieldBosses.end());
    for (const int team : has.teams) AddTeam(game().EnemyTeamList.at(team));
    for (const core::Prestige& faction : game().PrestigeList) AddShop(faction.PrestigeID);
    AddWhatIsMade();
  }

  // Goes by position in the table, so it relies on ids being row numbers. An id in the set that
  // has no row goes unnoticed here.
  static void ExpectAll(const char* file, const auto& table, const Ids& obtainable) {
    for (int id = 0; id < std::ssize(table); ++id) {
      EXPECT_TRUE(obtainable.contains(id)) << file << ".json, row " << id << " has no source";
    }
  }

  Sources has = FromCode();

 private:
  void AddMap(const core::Map& map) {
    has.achievements.insert(map.CollectList.begin(), map.CollectList.end());
    for (const core::MapEvent& event : map.MapEventList) {
      // An Enemy event with ValueOne 0 can bring up any team of the map's list, so the whole list
      // counts. Other values name one team directly.
      if (event.Tyte == Kind::Enemy && event.ValueOne == 0) {
        has.teams.insert(map.EnemyTeamList.begin(), map.EnemyTeamList.end());
      } else if (event.Tyte == Kind::Enemy || event.Tyte == Kind::Boss) {
        has.teams.insert(event.ValueOne);
      } else if (event.Tyte == Kind::RawItem) {
        has.raw.insert(event.ValueOne);
      } else if (event.Tyte == Kind::Plot) {
        has.plots.insert(event.ValueOne);
      } else if (event.Tyte == Kind::DungeonMap) {
        // A dungeon map has events of its own, so it is searched like a map and its teams, items
        // and plots count as well.
        AddMap(field::PlainMap(field::LoadDungeonMap(event.ValueOne)));
      }
    }
  }

  void AddDungeon(const field::FuBen& dungeon) {
    for (const field::FuBenStage& page : dungeon.FuBenStageList) {
      for (const field::FuBenContent& choice : page.FuBenContentList) {
        // ContentID is a team only when the outcome is a battle; for other outcomes it must not be
        // read as one.
        if (choice.ContentType == field::Outcome::Battle) has.teams.insert(choice.ContentID);
      }
    }
  }

  void AddTeam(const core::EnemyTeam& team) {
    has.enemies.insert(team.EnemyIDList.begin(), team.EnemyIDList.end());
    // The drop is a copy because a Daily entry is replaced by the drop it points to. The tests
    // below then see the real kind and id: a Daily entry with DropId 3 is judged by what row 3 of
    // DayDropList holds. One step is followed, not a chain.
    for (core::MoeDrop drop : team.MoreDropList) {
      if (drop.Type == DropKind::Daily) drop = game().DayDropList.at(drop.DropId).MoreDropList;
      if (drop.IsPiece()) has.pieces.insert(drop.DropId);
      if (drop.Type == DropKind::RawItem) has.raw.insert(drop.DropId);
      if (drop.Type == DropKind::Consumable) has.consumables.insert(drop.DropId);
      if (drop.Type == DropKind::Recipe) has.forge.insert(drop.DropId);
    }
  }

  void AddShop(int faction) {
    // Maps an offer's ShopType to the set that its ShopID belongs to. Three types sell pieces and
    // share one set. Offers of a type that isn't listed, such as 4, are passed over, so a new type
    // must be added here before its goods count as obtainable.
    const std::map<int, Ids*> by_shop_type{
        {0, &has.pieces}, {1, &has.raw},    {2, &has.consumables}, {3, &has.forge},
        {5, &has.pieces}, {7, &has.pieces}, {9, &has.tailor}};
    const auto shop =
        engine::LoadRecord<core::ShopPlayer>(fmt::format("Plot/JunXuGuan{}", faction));
    for (const core::Shop& offer : shop.JunXuGuanShopList) {
      if (by_shop_type.contains(offer.ShopType))
        by_shop_type.at(offer.ShopType)->insert(offer.ShopID);
    }
  }

  // The product of a recipe counts even if the recipe itself has no source. That gap is caught
  // elsewhere, since the test below checks the rows of Formulas and TailorFormulas on their own.
  void AddWhatIsMade() {
    for (const int piece : model::DroppableTemplates()) has.pieces.insert(piece);
    for (const core::Formula& recipe : core::FormulaJsonLoad()) has.pieces.insert(recipe.ItemID);
    for (const core::Formula& recipe : core::TailorFormulaJsonLoad())
      has.pieces.insert(recipe.ItemID);
    for (const core::Formula& recipe : core::InscriptionJsonLoad())
      has.consumables.insert(recipe.ItemID);
    // Walks the upgrades of each piece. If 4 leads to 9, 9 to 12 and 12 to 0, a source for 4 gives
    // 9 and 12 one too. The walk stops at a piece already in the set, whose own chain is covered
    // by its turn or by an earlier walk; this also ends a circular chain. Looping over a copy
    // keeps the insertions apart from the iteration.
    for (int piece : Ids(has.pieces)) {
      while ((piece = game().EquipmentList.at(piece).NextID) > 0 &&
             has.pieces.insert(piece).second) {
      }
    }
  }
};

TEST_F(Obtainable, EveryEnemyCanBeMet) { ExpectAll("Enemys", game().EnemyList, has.enemies); }

TEST_F(Obtainable, EveryItemPieceRecipeAndAchievementHasASource) {
  ExpectAll("RawItems", game().RawItemList, has.raw);
  ExpectAll("ExpendItems", game().ExpendItemList, has.consumables);
  ExpectAll("Equipments", game().EquipmentList, has.pieces);
  ExpectAll("Formulas", core::FormulaJsonLoad(), has.forge);
  ExpectAll("TailorFormulas", core::TailorFormulaJsonLoad(), has.tailor);
  ExpectAll("Collections", game().CollectionList, has.achievements);
}

TEST_F(Obtainable, EveryProfessionCanBeReached) {
  Ids reached;
  for (const core::Role& role : game().RoleList) reached.insert(role.ProfessionID);
  // The story's followers arrive in these.
  using namespace story::companions;
  // value() throws for a companion without a profession, so each one in this list has to have one.
  for (const story::Companion& companion :
       {kJialiya, kKaliya, kMir, kKaerDanny, kDiana, kLeiSi, kStar}) {
    reached.insert(companion.profession.value());
  }
  // Repeats until a pass adds nothing, because a profession may lead to one in an earlier row. If
  // only 3 is reached, 3 leads to 1 and 1 to 0, the first pass adds 1, the second adds 0 and the
  // third ends the loop.
  for (std::size_t before = 0; before != reached.size();) {
    before = reached.size();
    for (const core::Profession& profession : game().ProfessionList) {
      if (reached.contains(profession.ID))
        reached.insert(profession.Next.begin(), profession.Next.end());
    }
  }
  ExpectAll("Professions", game().ProfessionList, reached);
}

TEST_F(Obtainable, EveryQuestStageSaysWhatToDoAndCanBeFulfilled) {
  const auto can_be_fulfilled = [this](const core::TaskCondition& condition) {
    switch (condition.TaskType) {
      case core::ConditionKind::Kill:
        // An enemy that can be met isn't enough: with Chance 0 its kills never count towards the
        // goal.
        return has.enemies.contains(condition.Id) && condition.Chance > 0;
      case core::ConditionKind::Plot:
        return has.plots.contains(condition.Id);
      case core::ConditionKind::Talk:
        return condition.Id < std::ssize(game().NPCList);
      case core::ConditionKind::Hours:
        return condition.Id == 0;
      case core::ConditionKind::Hold:
        return has.raw.contains(condition.Id);
      case core::ConditionKind::Dungeon:
        return condition.Id >= 0 && condition.Id < kDungeonCount;
    }
    // Reached only by a TaskType outside the listed kinds, so a bad number in the table fails the
    // test.
    return false;
  };
  ForEachRow("Tasks", game().TaskList, &core::TasK::TaskId, [&](const core::TasK& quest) {
    ExpectOwnName("TaskName", quest.TaskName);
    for (const core::TaskStage& stage : quest.TaskStageList) {
      EXPECT_NE(stage.StageMiaoShu, "") << "stage " << stage.StageNumber << ", StageMiaoShu";
      // A stage without conditions passes, since all_of is true for an empty list.
      EXPECT_TRUE(std::ranges::all_of(stage.TaskConditionList, can_be_fulfilled))
          << "stage " << stage.StageNumber << ", TaskConditionList";
    }
  });
  ForEachRow("NPCs", game().NPCList, &core::SoloNPC::NPCId, [this](const core::SoloNPC& npc) {
    ExpectOwnName("NPCName", npc.NPCName);
    ExpectSprite(fmt::format("NPCHead/{}", npc.NPCId));
  });
}

}  // namespace
