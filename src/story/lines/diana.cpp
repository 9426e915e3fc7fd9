// The thief who steals for her wounded brother. Her quest begins in the tavern, and passes by Mir.

#include "story/companions.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kDianaQuest;

constexpr Speaker kDiana{"戴安娜", "EventRole/25"};

// Used both for the test in Plot11 and for the handing in, so what is checked and what is taken
// stay the same.
constexpr std::initializer_list<Materials> kMedicine{{ids::kGoldenApple, 1},
                                                     {ids::kSpringWater, 1}};

// Called when her home is first visited and again whenever the player returns at stage 3 without
// the medicine.
void MarkHerHome() { NewPlot(11, 13, 4.5f); }

void VisitHerHome() {
  Speak(kScene,
        "你们来到了戴安娜的家，破旧的屋子里躺着一个昏迷的男孩。\n"
        "戴安娜：钱是我偷的，要抓就抓我。父亲死在血月那一夜，弟弟也被魔兽咬成了重伤，"
        "我实在买不起药……\n"
        "米尔：傻孩子，怎么不来找我！这伤还有救，只要一只西郊西北果园的黄金苹果，"
        "再配上凶兽山脉北边的山泉水。")
      .Choice("我们去收集一些吧", [] {
        Quest(kDianaQuest).NextStage();
        MarkHerHome();
      });
}

void CureHerBrother() {
  Speak(kScene,
        "戴安娜：谢谢你们救了我的弟弟。\n偷走的金币，我做牛做马也会还上。\n"
        "米尔：庄园主大人，这姐弟俩已经无依无靠了。她的身手您也见识过，"
        "与其让她在街上讨生活，不如就收留她吧。")
      .Choice("收留戴安娜", [] {
        // Relies on Plot11, which shows this page after Holds has found the medicine.
        HandIn(kMedicine);
        Join(companions::kDiana);
        Quest(kDianaQuest).NextStage();
      });
}

}  // namespace

void Plot10() {
  // Any stage but 0 finds the spot empty, so the chase can't be played twice.
  if (RunningStage(kDianaQuest) != 0) {
    Speak(kNarrator, "这里什么也没有。").Choice("...");
    return;
  }
  Speak(kScene,
        "你们来到了标记的指向的低点，一个瘦小的身影正蹲在墙角数钱。追猎者猛扑上去，"
        "抓住的却只是一道幻影——那名刺客早已脱身，只留下一件外衣。\n"
        "衣袋里掉出一枚火焰勋章，上面刻的竟是米尔家族的纹章。回庄园问问他吧。")
      .Choice("走吧", Next(kDianaQuest));
}

void Plot11() {
  const int stage = RunningStage(kDianaQuest);
  if (stage == 2) return VisitHerHome();
  if (stage == 3 && Holds(kMedicine)) return CureHerBrother();
  // Stage 3 with an apple but no spring water ends here, and the answer renews the mark; at other
  // stages it does nothing.
  Speak(kDiana, "你们收集到黄金苹果和山泉水了吗？")
      .Choice("...", stage == 3 ? MarkHerHome : Action());
}

}  // namespace story
