// The death knight, and the two halves of the officer Haim's soul.

#include "story/companions.h"
#include "story/gifts.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kKaerDannyQuest;

// Follows one quest from the first meeting to the knight joining, with its stage as the thread
// between three handlers. Event9 takes the soul, reads it and joins the halves, which leads to
// stage 7; Plot8 shows the farewell and sets up Plot9, which pays the savings and recruits him at
// 8. Stages 2 and 4 have no page of their own and get a plain greeting.
constexpr Speaker kKaerDanny{"凯尔丹尼", "EventRole/24"};

constexpr Materials kVessel{ids::kObserverEye, 2};
// The messages spell out 3000 and 1000 as text, so a change to this amount or the next must be
// made there too.
constexpr int kSpiritPay = 3000;
constexpr int kHaimsSavings = 1000;

void PayAndGoOn() {
  Quest(kKaerDannyQuest).NextStage();
  core::Game().ChangeExp(kSpiritPay);
  Point("获取了 经验x3000");
}

// Builds the button action for one sword, so the three choices differ only in kind and message.
// The closure keeps the receipt pointer, not a copy of the text, so the argument must outlive the
// page; the string literals passed here do.
Action Forge(Greatsword kind, const char* receipt) {
  return [kind, receipt] {
    GiveGreatsword(kind);
    PayAndGoOn();
    Point(receipt);
  };
}

void AskForHelp() {
  Speak(kKaerDanny,
        "你们好，我是来自冰川的死亡骑士。我循着一缕强大的亡魂来到这里，人们叫它“荒魂”，"
        "它就在西边凶兽山脉的东南角游荡。\n"
        "它的怨念太深，我独自制服不了。若你们肯把它带来，我愿以灵力相酬。")
      .Choice("好的。", [] { Quest(kKaerDannyQuest).Take(); })
      .Choice("我很忙。");
}

void TakeTheSoul() {
  Speak(kKaerDanny,
        "感谢你帮我拿到了荒魂。\n我想读一读它的记忆，看看是什么让它不肯安息，"
        "这需要雪山东边寒冰精魄的冰核来镇住魂魄。\n"
        "这是说好的灵力。另外，我再为你铸一柄符文大剑，你想要哪一种？")
      .Choice("我想要一柄附加智力的符文大剑。",
              Forge(Greatsword::Wise, "获取了 【睿智的符文大剑】"))
      .Choice("我想要一柄能够吸血的符文大剑。",
              Forge(Greatsword::Bloodthirsty, "获取了 【嗜血的符文大剑】"))
      .Choice("我想要一柄附加力量的符文大剑。",
              Forge(Greatsword::Valiant, "获取了 【勇武的符文大剑】"));
}

void ReadTheMemory() {
  Speak(kKaerDanny,
        "唔...我提取了荒魂生前的记忆。\n他叫海姆，是一名军官。当年他独自断后，"
        "说好带援兵回来的挚友却再也没有出现。他死时灵魂裂成了两半：怨恨的一半成了荒魂，"
        "善良的一半至今还守在守望农场的西北角。\n"
        "把那一半也带来吧，合二为一，他才能安息。")
      .Choice("我会把另一半残魂拿来的。", Next(kKaerDannyQuest))
      .Choice("我很忙。");
}

void AskForAVessel() {
  Speak(kKaerDanny,
        "不错，这就是海姆的另一半灵魂，可它们分开得太久，需要一个容器才能融合。\n"
        "观察者之眼最合适不过。帝国南边的无尽平原上就有观察者，多在西南一带，"
        "替我取两只眼睛来。")
      .Choice("好的。", Next(kKaerDannyQuest))
      .Choice("我很忙。");
}

void JoinTheHalves() {
  Speak(kKaerDanny,
        "看来你已经弄到了观察者之眼，接下来就交给我吧。\n"
        "……成了，海姆醒过来了。他说他已经不恨了，只想在离开之前再看一眼老友吉尔。"
        "吉尔就住在守望农场西边的农舍，我们陪他走一趟吧。")
      .Choice("好的。",
              [] {
                PayAndGoOn();
                HandIn({kVessel});
                DeleteEvent();
              })
      .Choice("我很忙。");
}

}  // namespace

void Event9() {
  if (IsUntaken(kKaerDannyQuest)) return AskForHelp();
  const int stage = RunningStage(kKaerDannyQuest);
  if (stage == 1) return TakeTheSoul();
  if (stage == 3) return ReadTheMemory();
  if (stage == 5) return AskForAVessel();
  // At stage 6 without two eyes the test fails and the greeting below is shown, so the player can
  // return once both are found.
  if (stage == 6 && Holds({kVessel})) return JoinTheHalves();
  Speak(kKaerDanny, "你们好。").Choice("你好。");
}

void Plot8() {
  if (RunningStage(kKaerDannyQuest) != 7) return Pass();
  Speak(kScene,
        "海姆（在远处看着吉尔）：原来吉尔已经这么老了呀。他还在擦我的旧头盔……\n"
        "凯尔丹尼：要过去和他说句话吗？\n"
        "海姆：不了。那年他也只是个吓坏了的孩子，这么多年，他比我更不好过。我原谅他了。\n"
        "海姆：谢谢你们。我的积蓄埋在农场北边的大树下，我用不上了，就当是谢礼吧。")
      .Choice("再见。",
              [] {
                NewPlot(9, 6.5f, 9);
                // Plot9 answers at stage 8, so this step from 7 must go with the new plot.
                Quest(kKaerDannyQuest).NextStage();
              })
      .Choice("我很忙。");
}

void Plot9() {
  if (RunningStage(kKaerDannyQuest) != 8) return Pass();
  Speak(kKaerDanny,
        "就是这里的庄园主大人。\n海姆走得很安详。我送走过许多亡魂，"
        "肯为一个死人奔波这么远的活人，你是头一个。\n"
        "往后的冒险，可以算上我一个吗？")
      .Choice("欢迎你的加入。（暂未生效）", [] {
        core::Game().ChangeGlod(kHaimsSavings);
        Point("获得了金币 x1000");
        Join(companions::kKaerDanny);
        Quest(kKaerDannyQuest).NextStage();
      });
}

}  // namespace story
