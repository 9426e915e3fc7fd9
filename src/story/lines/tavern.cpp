// The tavern of the west suburb: a thief, lost property and the guests of the season.

#include <fmt/core.h>

#include "engine/markup.h"
#include "model/state.h"
#include "storage_crafting/crafting/ownership.h"
#include "story/gifts.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using core::DropKind;

// Decides who meets the player at the tavern, by one chain in Event12: the thief first, then a
// lost necklace, then the seasonal fights, then the waiter. The first two depend on the quests of
// Diana, Mir and Platis, so progress there changes what happens here. One scene plays per visit,
// and a scene further down waits until those above it no longer apply.
constexpr Speaker kWaiter{"酒馆小二", "Speaker/Waiter"};
constexpr Speaker kSwordsman{"邋遢的武士", "Enemy/112"};
constexpr Speaker kSprite{"魔力精灵", "Enemy/127"};

constexpr int kTemptingPurse = 1000;
constexpr int kStolenGold = 100;

bool ThiefIsAbout() {
  // Mir's quest ends at its last stage only if he lives.
  const bool mir_joined = IsDone(ids::kMirQuest) && Quest(ids::kMirQuest).StageNumber >= 6;
  // Without a tracker, or if the player lets the thief go, Diana's quest stays untaken and the
  // theft can recur while the purse allows: 1050 gold falls to 950, below 1000, and it stops.
  return IsUntaken(ids::kDianaQuest) && mir_joined && core::Game().Glod >= kTemptingPurse;
}

/// The first tracker of the fight team, or null.
model::RolePtr Tracker() {
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    if (member.soloRole->Professionid == ids::kTrackerProfession) return member.soloRole;
  }
  return nullptr;
}

void LoseGold() {
  core::Game().ChangeGlod(-kStolenGold);
  Point("失去了 金币x100");
}

void MeetTheThief() {
  const model::RolePtr tracker = Tracker();
  if (!tracker) {
    Speak(kNarrator, "你感到身边掠过一道人影，但是四处看去却没有发现一点踪迹。")
        .Choice("...如果能有一个擅长追踪的追随者在就好了", LoseGold);
    return;
  }
  // The name is escaped because a page's text can hold markup, as the colour tags on other pages
  // show.
  Speak(kScene, fmt::format("你的身边掠过一道人影，你感觉口袋一轻，应该是丢失了什么东西，"
                            "你看向身边的追猎者{0}询问他有没有发生什么。\n"
                            "{0}：庄园主大人，刚才有一个小偷从偷走了您的一些金币，身手快得出奇。"
                            "不过我已经在那人身上留下了标记，正往西南方向逃。",
                            engine::EscapeMarkup(tracker->GetRoleName())))
      .Choice("跟过去看看吧。",
              [] {
                Quest(ids::kDianaQuest).Take();
                LoseGold();
                NewPlot(10, 1.5f, 1.5f);
              })
      .Choice("算了，我们还有其他事情。", LoseGold);
}

bool NecklaceIsLost() {
  // Plot0 gives the necklace just before it moves the quest to stage 3, so from there on not
  // finding one means it was given and is gone.
  return Quest(ids::kPlatisQuest).StageNumber >= 3 && !storage::FindEquip(ids::kPlatisNecklace);
}

/// A guest always drops a piece, and now and then a keepsake.
core::EnemyTeam Guest(std::int16_t enemy, int level, std::int16_t piece, std::int16_t keepsake) {
  return Enemies({enemy}, level, {{DropKind::Piece, piece, 100}, {DropKind::RawItem, keepsake, 5}});
}

}  // namespace

void Event12() {
  if (ThiefIsAbout()) {
    MeetTheThief();
  } else if (NecklaceIsLost()) {
    Speak(kWaiter,
          "客官你好，我在这里找到了一个项链，上面刻着普拉提斯的名字，请问这是您遗失的物品吗？")
        .Choice("是的，谢谢。", GivePlatisNecklace);
  } else if (IsEarlyIn(kMay, 7)) {
    Speak(kSwordsman, "要来切磋一下吗？")
        .Fight("切磋",
               Guest(ids::kScruffySwordsman, 30, ids::kSwordsmanBlade, ids::kSwordsmanGourd))
        .Choice("现在还不行。");
  } else if (IsEarlyIn(kJune, 10)) {
    Speak(kSprite, "完成我的试炼就能获得儿童节专属礼物，要来试试吗？")
        .Fight("开始试炼（建议等级：45）",
               Guest(ids::kManaSprite, 45, ids::kSpriteRing, ids::kSpriteLight))
        .Choice("现在还不行。");
  } else {
    Speak(kWaiter, "欢迎来到西郊酒馆，请问客官要做点什么？").Choice("谢谢，不用了。");
  }
}

}  // namespace story
