// Text dungeons: a script of pages that the dialogue box shows.

#include <fmt/core.h>

#include <array>

#include "battle/battle.h"
#include "battle/drops.h"
#include "battle/state.h"
#include "battle/tactics.h"
#include "core/ui/services.h"
#include "core/ui/theme.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "engine/numeric.h"
#include "engine/resources.h"
#include "field/field.h"
#include "field/ids.h"
#include "field/state.h"
#include "model/state.h"
#include "storage_crafting/workshop/workshop.h"

namespace field {
namespace {

constexpr float kFadeSeconds = 0.9f;

// Ties the clearing of a dungeon to an achievement and the notice shown when it is first gained.
struct Trophy {
  int dungeon;
  int achievement;
  const char* notice;
};
constexpr std::array<Trophy, 2> kTrophies{{
    {ids::kWindPeakDungeon, ids::kWindPeakAchievement, "获得了新藏品【征伐:御风之巅】"},
    {ids::kRiftRaidDungeon, ids::kRiftRaidAchievement, "获得了新藏品【征伐:裂隙突袭战】"},
}};

// Declared early because a page's choices lead back here through Choose().
void GoFuBenStage(int number);

// One member must match both parts of the need; values are not added up across the team. Type 12
// asks for profession 12 / 10 = 1 with attribute 12 % 10 = 2, which is Dex.
bool IsMet(const FuBenContentNeed& need) {
  using model::SoloRole;
  constexpr std::array kAttributes{&SoloRole::Str, &SoloRole::Int, &SoloRole::Dex, &SoloRole::Tec,
                                   &SoloRole::Con};
  const int attribute = need.Type % 10;
  // The sign needs its own test, since -10 leaves remainder 0 and would pass as an attribute. A
  // malformed need counts as unmet, which keeps its choice locked.
  if (need.Type < 0 || !engine::InRange(kAttributes, attribute)) return false;
  return std::ranges::any_of(model::State().FightTeam.TeamPosList, [&](const model::TeamPos& at) {
    const SoloRole& member = *at.soloRole;
    return static_cast<int>(member.Base()) == need.Type / 10 &&
           member.*kAttributes[attribute] >= need.Value;
  });
}

// Also empties the gathered drops, so anything to be granted must be granted before this call.
void EndDungeon() {
  core::Game().fuben = false;
  battle::State().FBMoreDrop.clear();
}

// The drops gathered so far are forfeited here, as nothing grants them before they are cleared.
void Leave() {
  EndDungeon();
  core::OverSpeak();
}

void GrantTrophy(int dungeon) {
  for (const Trophy& trophy : kTrophies) {
    core::Collection& achievement = core::Game().CollectionList.at(trophy.achievement);
    // An achievement already held is skipped, so clearing the dungeon again shows no second
    // notice.
    if (trophy.dungeon != dungeon || achievement.Have) continue;
    core::NewPoint(trophy.notice, 3);
    achievement.SetHave();
  }
}

void Clear() {
  const FuBen& script = State().FB;
  // Has to run before EndDungeon(), which clears the FBMoreDrop list read here.
  const std::string loot = battle::GrantDrops(battle::State().FBMoreDrop, core::Game().WordLevel,
                                              battle::DropSource::DungeonClear);
  EndDungeon();
  GrantTrophy(script.FuBenId);
  core::TickQuests(script.FuBenId, core::ConditionKind::Dungeon);
  battle::TickDailyTasks(script.FuBenId, core::ConditionKind::Dungeon);
  engine::PlaySound("Sound/Victory");
  core::Dialogue()
      .Open(script.FuBenName,
            fmt::format("恭喜你成功通关了【{}】\n战利品：\n{}", script.FuBenName, loot))
      .SetPortrait("Battle/Victory")
      .Choice("确定", battle::WinAdd);
}

/// The workshop lies under the dialogue box, so the page steps aside until it is closed.
void OpenAdvance() {
  core::YingCang(*core::Dialogue().node().Get<engine::CanvasGroup>());
  storage::OpenWorkshop(storage::WorkshopMode::Advance, [] { core::Dialogue().Show(); });
}

void Choose(const FuBenContent& choice) {
  // Every need must be met, though different members may meet different ones. An empty list lets
  // the choice through.
  if (!std::ranges::all_of(choice.NeedList, IsMet)) return core::NewTip("能力值不足");
  switch (choice.ContentType) {
    case Outcome::NextPage:
      return GoFuBenStage(choice.NextStage);
    case Outcome::Battle:
      core::Dialogue().Close();
      // Stored before the battle starts, because ResumeDungeon() reads it to find the page that
      // follows a win.
      State().FBNumber = choice.NextStage;
      return battle::ToBattle(choice.ContentID);
    case Outcome::Leave:
      return core::Confirm("是否要离开副本？", Leave);
    case Outcome::Clear:
      return Clear();
    case Outcome::Tactics:
      return battle::TacBTN();
    case Outcome::Advance:
      return OpenAdvance();
  }
}

/// Fades a page's text in, then offers its choices.
engine::Routine NewStage(FuBenStage page) {
  // `page` is a copy, so it survives a GoFuBen() that replaces State().FB while this routine waits
  // between frames.
  core::DialogueBox& box = core::Dialogue().Open(State().FB.FuBenName);
  box.SetPortrait(fmt::format("Dungeon/{}", State().FB.FuBenId));
  // The elapsed seconds double as the alpha: after 0.45 s the text is at 0.45. The loop ends near
  // 0.9, and the plain text set after it completes the fade.
  for (float shown = 0; shown < kFadeSeconds; shown += engine::FrameTime()) {
    box.SetText(engine::Colored(page.StageMiaoShu, ui::kInk.WithAlpha(shown)));
    co_await engine::NextFrame{};
  }
  box.SetText(page.StageMiaoShu);
  for (const FuBenContent& choice : page.FuBenContentList) {
    // The choice is captured by value because the buttons outlast the routine and its `page`.
    box.Choice(choice.ContentMiaoShu, [choice] { Choose(choice); });
  }
}

void GoFuBenStage(int number) {
  FieldState& state = State();
  // Stopping the previous page's routine keeps two fades from writing into the same box. A page
  // number outside the script makes at() throw.
  state.page.Stop();
  state.page = core::Dialogue().node().Start(NewStage(state.FB.FuBenStageList.at(number)));
}

}  // namespace

FuBen LoadFuBen(int id) { return engine::LoadRecord<FuBen>(fmt::format("Plot/FuBen{}", id)); }

void GoFuBen(int fubenid) {
  State().FB = LoadFuBen(fubenid);
  State().FBNumber = 0;
  // Drops left over from an earlier run would otherwise be paid out by this run's Clear().
  battle::State().FBMoreDrop.clear();
  core::Game().fuben = true;
  GoFuBenStage(0);
}

// Choose() left the winning choice's NextStage in FBNumber.
void ResumeDungeon() { GoFuBenStage(State().FBNumber); }

}  // namespace field
