// Main story, stages 9-12: the road east, the empire's shut gate and the survey of the farm.

#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

constexpr Speaker kGateGuard{"守备士兵", "Speaker/GateGuard"};
constexpr int kSurveyStage = 12;

// The closing page of the survey. It changes no state, as the visit that led here has already been
// counted.
void SumUpTheSurvey() {
  Speak(kNarrator,
        "守望农场的牧场和果园都损毁严重。好在血月已经过去，野兽正渐渐平静下来，"
        "农场的守卫足以保护村民。\n"
        "真正让人不安的是北方：希望海岸的上空，仍是一片化不开的绯红。")
      .Choice("去希望海岸看看什么情况吧。");
}

/// One of the three places of the survey.
void ServePlot1To3(int plot, std::string findings) {
  if (Stage() != kSurveyStage) return Pass();
  // Counted before the page is built, because the count can end the survey stage. The second look
  // at Stage() then tells the last place from the earlier ones, in whatever order the player
  // visits them.
  MainStory().TaskUpData(plot, core::ConditionKind::Plot, 1);
  Page page = Speak(kNarrator, std::move(findings));
  if (Stage() == kSurveyStage) {
    page.Choice("去其他地方看看吧。");
  } else {
    page.Turn("这里的情况看的差不多了。", SumUpTheSurvey);
  }
}

}  // namespace

void Event0() {
  if (Stage() < 9) return TurnAway("还是赶快调查一下“血月”过后周围的生物吧。");
  if (Stage() > 10) return Travel("是要前往荒野吗？", ids::kWilderness);
  // Moves on to stage 10 before the fight is offered, so a player who retreats meets the same
  // ambush at the next visit.
  if (Stage() == 9) Advance();
  Speak(kNarrator,
        "队伍正要踏上通往荒野的小路，一道黑影突然从背后袭来！众人堪堪避开，回头看去，"
        "两只散发着古怪气息的怪物已经堵住了路口。\n你决定...")
      .Fight("进行战斗", Enemies({ids::kAmbusher, ids::kAmbusher}, 3))
      .Choice("先行撤退");
}

void Event1() {
  if (Stage() > 27) return Travel("是要前往龙腾帝国吗？", ids::kDragonEmpire);
  // Being turned away is itself the goal of stage 11. Up to stage 27 the guard repeats his words
  // without moving the story.
  if (Stage() == 11) Advance();
  Speak(kGateGuard, "非常抱歉冒险者，现在帝国内部发生了非常棘手的问题，无关人等禁止进入帝国。")
      .Choice("好吧。");
}

void Plot1() {
  ServePlot1To3(1,
                "这里已经破坏的很严重了，有很多从北方逃来的难民，"
                "暴怒的奶牛和野猪在外面游荡，随时可能冲进来伤害村民。");
}

void Plot2() {
  ServePlot1To3(2,
                "村庄里到处是倒塌的房屋，所幸村口的巨石下藏着一处避难所，村民们都躲过了一劫。\n"
                "一位老人指给你看：北方的天空泛着一种诡异的绯红。");
}

void Plot3() {
  ServePlot1To3(3,
                "成片的果树被拦腰撞断，难民们在仅存的几棵树下搭起了帐篷。"
                "满地都是落果，至少他们暂时不会挨饿。");
}

}  // namespace story
