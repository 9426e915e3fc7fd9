// Event points that belong to no quest.

#include "battle/battle.h"
#include "storage_crafting/workshop/workshop.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

// Opens shops, the altar and the workshop, and starts two practice fights, without reading or
// moving any quest, so these nodes behave the same at any stage.
constexpr Speaker kTombKeeper{"守墓人", "Enemy/123"};
constexpr int kSparringLevel = 30;

// Runs as HandOver's `open`, after the box has closed. The end of the battle, not this call, ends
// the node.
void Train() { battle::ToBattleAdd(Enemies({ids::kTrainingTreant}, kSparringLevel), /*TJ=*/true); }

}  // namespace

void Event6() {
  Speak(kNarrator,
        "这是一个友善的树人，你可以尽情的释放技能去攻击他，不用担心他会受伤，"
        "这些攻击会变成他的能量帮助他成长。")
      .HandOver("进行训练", Train)
      .Choice("先行撤退");
}

void Event15() { Quartermaster(Faction::Empire); }

void Event16() { field::OpenExoticAltar(); }

void Event17() { Quartermaster(Faction::Abyss); }

void Event22() {
  // The prize is a drop of the battle itself, and Fight gets no effect. Nothing here records the
  // meeting.
  Speak(kTombKeeper,
        "你好庄园主，已经好久没人来到这里了，你能陪我切磋一下吗？"
        "作为感谢我将会将我收藏的【强效增幅石】送给你。")
      .Fight("切磋", Enemies({ids::kTombKeeper}, kSparringLevel,
                             {{core::DropKind::RawItem, ids::kSparringPrize, 100}}))
      .Choice("现在还不行。");
}

void Event25() { storage::OpenWorkshop(storage::WorkshopMode::Advance, core::FieldEventNext); }

}  // namespace story
