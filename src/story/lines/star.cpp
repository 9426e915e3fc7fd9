// The knight of the royal academy, and the nest of the demons who took her friends.

#include "story/companions.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kStarQuest;

// Carries one quest between the knight's own talks and a battle. Accepting her plea in Event13
// takes the quest and sets up Plot12, whose fight moves it to stage 1; she joins on hearing the
// news, and at 3 a last talk leads to stage 4. Event14 opens the nest's dungeon as soon as the
// stage is above 0.
constexpr Speaker kStar{"星辰", "EventRole/27"};
// Borrows the portrait of kStar, which must therefore be declared first.
constexpr Speaker kWoundedKnight{"受伤但骑士", kStar.portrait};

void AskForRescue() {
  Speak(kWoundedKnight,
        "你们好，我是来自西大陆皇家学院的学员星辰，我们被恶魔偷袭了，只有我一个人逃了出来。\n"
        "同伴们都被抓去了西北方的恶魔营地。我伤得走不快，求求你们，先去救救他们！")
      .Choice("好的。",
              [] {
                Quest(kStarQuest).Take();
                DeleteEvent();
                NewPlot(12, 12, 10);
              })
      .Choice("我很忙。");
}

void HearTheNews() {
  Speak(kStar,
        "这真是个悲伤的消息，恶魔在这里建立了巢穴，如果不即使清缴将会越来越难消灭，"
        "请您一定要清缴恶魔巢穴。")
      .Choice("好的，不过我们还需要一位优秀的骑士。", [] {
        Join(companions::kStar);
        Quest(kStarQuest).NextStage();
      });
}

void StayForGood() {
  Speak(kStar,
        "我曾经在初来东大陆的时候就听说过最近出现了一位非常英明的庄园主，"
        "没想到替同伴们报了仇的正是您。\n"
        "他们可以安息了。在回到学院之前，我的剑与盾都听候您的差遣。")
      .Choice("欢迎你的加入，星辰小姐。", [] {
        // She joined back in HearTheNews, so this step just moves the quest on and removes her
        // event.
        Quest(kStarQuest).NextStage();
        DeleteEvent();
      });
}

}  // namespace

void Event13() {
  if (IsUntaken(kStarQuest)) {
    AskForRescue();
  } else if (RunningStage(kStarQuest) == 1) {
    HearTheNews();
  } else if (RunningStage(kStarQuest) == 3) {
    Speak(kStar, "你好庄园主。")
        .Turn("加入我们吧，在你可以回到西大陆之前应该是一个不错的选择了。", StayForGood);
  } else {
    Speak(kStar, "你们好。").Choice("你好。");
  }
}

void Plot12() {
  Speak(kNarrator,
        "你从远处看到星辰的同伴已经遭到不幸，在你感到惋惜时两个恶魔战士注意到了你，"
        "看来一场恶战在所难免了。")
      .Fight("进行战斗", Enemies({ids::kDemonWarrior, ids::kDemonWarrior}, 0), [] {
        Quest(kStarQuest).NextStage();
        DeleteEvent();
        NewPlot(13, 10.5f, 9);
      });
}

void Event14() {
  Quest(kStarQuest).StageNumber > 0 ? field::GoFuBen(ids::kDemonNestDungeon) : WarnOfAura();
}

}  // namespace story
