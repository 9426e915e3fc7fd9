// Main story, stages 50-53: the fire-god tribe, the last rift and what lies beyond it.

#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

// Takes the main story from the chief's call for help to the last ritual. Event24 opens it at
// stage 50, Plot14 carries it through 51 and 52 at the rift, and Event24 picks it up again at 53.
// The remaining handlers are gates that compare the stage before letting the player into a dungeon
// or a dangerous map.
constexpr Speaker kGuard{"火神部族守卫", "Speaker/FireGuard"};
constexpr Speaker kChief{"火神大酋长", "Speaker/FireChief"};

/// The condition of stage 51 that counts the rift's demons.
constexpr int kDemonsBeaten = 1;

void PointToTheRift() {
  Speak(kChief,
        "原来是这样，趁现在我们还能压制住恶魔，得赶快出发对裂隙周围的空间进行干扰，"
        "裂隙就在灼热峡谷的东南方。")
      .Choice("我会派人前去的。", Advance);
}

void HearTheChief() {
  Speak(kChief,
        "你来的正是时候，我们压制住了灼热峡谷裂隙的恶魔，但是裂隙通道不知道为什么变得"
        "越来越稳固，越来越强大的怪物从通道涌出来。")
      .Turn("是这样的...（你将孔岳先生的推断说了出来）。", PointToTheRift);
}

void OfferLastRitual() {
  Speak(kChief,
        "最后一道世界通道也崩塌了。庄园主，整个苍龙界域都欠你一份情。\n"
        "这一战让我看清了部族的弱小，而恶魔迟早还会再来。有了你带回的能量晶体，"
        "我就能重启中断多年的火神传承仪式。让你的追随者也站进圣火里来吧，"
        "他们的潜力会更上一层。")
      .Ask("就这么决定了。",
           "确定要进行传承仪式吗？\n<color=red>该仪式会将世界等级提升为45级，"
           "届时世界各地所有的怪物等级和追随者的等级上限均会相应提升</color>",
           [] { HoldRitual(45); })
      .Choice("我再考虑一下。");
}

void TravelIntoDanger(std::string question, int map) {
  // Both maps open at 52, one stage before the dungeon behind Event26.
  if (Stage() < 52) return TurnAway("前面太危险了，你现在还不能过去。");
  Travel(std::move(question), map);
}

}  // namespace

void Event24() {
  if (Stage() < 50) return WarnOff(kGuard);
  if (Stage() == 50) return HearTheChief();
  if (RunningStage(ids::kMainStory) == 53) return OfferLastRitual();
  // Stages 51 and 52 land here too, while the rift is being dealt with.
  Quartermaster(Faction::FireGod);
}

void Plot14() {
  // Stage 51 has two halves: while the count is zero or less a fight is offered and the stage
  // stays put; from 1 on the same spot offers the oscillator, whose button leads to 52.
  if (Stage() == 51 && MainStory().ItemValue.at(kDemonsBeaten) <= 0) {
    Speak(kNarrator, "裂隙附近有很多恶魔，必须先清理一些才可以前进。")
        .Fight("进行战斗", Enemies({ids::kRiftDemon, ids::kRiftDemon}, 45));
  } else if (Stage() == 51) {
    Speak(kNarrator, "裂隙就在前面，从外面看去一条稳定的世界通道就快要形成了。")
        .Choice("使用时空振荡器破坏裂隙", Advance);
  } else if (Stage() == 52) {
    Speak(kNarrator, "地上散落了很多能量晶体。").Choice("收集起来", [] {
      Advance();
      DeleteEvent();
    });
  } else {
    Speak(kNarrator, "这里太危险了，还是赶快离开吧。").Choice("离开", DeleteEvent);
  }
}

void Event26() {
  if (Stage() >= 53) return field::GoFuBen(ids::kFireForgeDungeon);
  Speak(kNarrator, "这里太危险了还是赶快离开吧。").Choice("离开。");
}

void Event27() {
  TravelIntoDanger("是要前往怒焰山脉吗？\n<color=red>警告：前方为高难度地图</color>",
                   ids::kMountainsOfWrath);
}

void Event28() {
  TravelIntoDanger("是要前往幽魂之地吗？\n<color=red>警告：前方为高难度地图</color>",
                   ids::kLandOfGhosts);
}

}  // namespace story
