// The Dragon Empire: the king's errand (main stages 29-30), and the library.

#include "field/ids.h"
#include "storage_crafting/crafting/ownership.h"
#include "story/companions.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

// Holds the talks at the library and at court, and guards one dungeon entrance. Each handler reads
// the main stage or a quest's stage and opens the matching page, whose buttons may move the story
// on. The library serves several errands through one if-else chain, so the first condition that
// fits hides those below it.
constexpr Speaker kKing{"万兽之王", "Speaker/King"};
constexpr Speaker kChancellor{"龙腾帝国参议长", "Speaker/Chancellor"};
constexpr Speaker kLibrarian{"图书管理员", "Speaker/Librarian"};
constexpr Speaker kJialiya{"佳莉娅", "EventRole/7"};

void BorrowLarsBook() {
  // The choice is stored as a stage of the tower quest: 6 makes Lar reject the book in Plot4 and
  // set the stage back to 5, which reopens this page, while 7 lets him go on.
  const auto wrong_book = [] { Quest(ids::kTowerQuest).SetStage(6); };
  const auto right_book = [] { Quest(ids::kTowerQuest).SetStage(7); };
  Speak(kLibrarian, "你好，请问你要做什么？。")
      .Choice("我想要借阅《符文能量理论》。", wrong_book)
      .Choice("我想要借阅《符文能量基础》。", right_book)
      .Choice("我想要借阅《符文能量大全》。", wrong_book);
}

void MeetJialiya() {
  Speak(kJialiya,
        "你好庄园主大人，很高兴见到你。我是帝国学院的牧师佳莉娅，"
        "您斩杀烈焰魔龙的故事，学院里已经传遍了。\n"
        "书本上能学的我都学完了，我想到真正需要圣光的地方去。可以让我追随您吗？")
      .Choice("欢迎你的加入", [] { Join(companions::kJialiya); });
}

}  // namespace

void Event10() {
  if (RunningStage(ids::kTowerQuest) == 5) {
    BorrowLarsBook();
  } else if (IsEarlyIn(kMay, 7) && !storage::FindRole(companions::kJialiya.name)) {
    MeetJialiya();
  } else if (Stage() == 32) {
    Speak(kLibrarian, "你好，请问你要做什么？").Choice("我想要借阅《高维时空理论》。", Advance);
  } else if (Stage() == 40) {
    Speak(kLibrarian, "你好，请问你要做什么？").Choice("我想要借阅《高阶传奇职业详解》。", Advance);
  } else {
    Speak(kLibrarian, "你们好。").Choice("你好。");
  }
}

void Event19() {
  if (Stage() != 29) {
    Speak(kChancellor, "你好，庄园主，请问有什么需要吗？").Choice("再见。");
    return;
  }
  Speak(kKing,
        "你就是斩了魔龙的那位庄园主？很好。帝国的内乱已经平息，可朕感应到大陆上出现了"
        "五股强大的异界气息：北方的希望海岸，西方的凶兽山脉，南方的御风山脉，"
        "还有东南的大墓地和灼热峡谷。\n"
        "别处都有部族镇守，唯独御风山脉兵力单薄。出城向南，穿过无尽平原就是，"
        "朕想请你去助他们一臂之力。")
      .Choice("我们马上出发，国王大人。", Advance)
      .Choice("再见。");
}

// Accepting the king's errand at stage 29 is what brings the story to 30.
void Event20() { Stage() >= 30 ? field::GoFuBen(ids::kWindPeakDungeon) : WarnOfAura(); }

}  // namespace story
