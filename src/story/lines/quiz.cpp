// The wandering quizmaster, who pays for a right answer and punishes a wrong one.

#include <array>

#include "engine/random.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

// Asks one random question with its answers in a random rotation: the right button pays gold and
// the others start a fight. BluestoneAmu removes the event first, so its question comes once,
// while BluestoneAmuEvent asks without removing anything.
constexpr Speaker kAmu{"青石阿木", "Speaker/Amu"};

constexpr int kAnswerCount = 3;
constexpr int kPrize = 10;
constexpr int kPunisherLevel = 100;

struct Question {
  const char* text;
  std::array<const char*, kAnswerCount> answers;  ///< The right one first.
};

constexpr std::array<Question, 5> kQuestions{{
    {"谢谢你对这个世界作出的贡献，如果你能答对下面的问题我将会给你一些奖励"
     "<color=red>(如果答错了就要赶快逃跑，否则就完蛋啦！)</color>。",
     {"收取奖励", "斩杀神使", "斩杀神使"}},
    {"你知道什么事情是<size=50>绝对不能做</size>的吗？。", {"斩杀神使", "收取奖励", "收取奖励"}},
    {"请回答你看到的<color=red>███</color>的颜色？。", {"红色", "黄色", "蓝色"}},
    {"请回答你看到的<color=blue>███</color>的颜色？。", {"蓝色", "红色", "黄色"}},
    {"请回答你看到的<color=yellow>███</color>的颜色？。", {"黄色", "蓝色", "红色"}},
}};

void PayThePrize() {
  core::Game().ChangeGlod(kPrize);
  Point("获取了10个金币");
}

}  // namespace

void BluestoneAmu() {
  DeleteEvent();
  BluestoneAmuEvent();
}

void BluestoneAmuEvent() {
  const int right = engine::RandomInt(0, kAnswerCount);
  const Question& question = engine::RandomEntry(kQuestions);
  Page page = Speak(kAmu, std::string("亲爱的庄园主，我一直在注视着你，") + question.text);
  for (int button = 0; button < kAnswerCount; ++button) {
    // Rotates the answers so that entry 0, the right one, lands on the button drawn. With right at
    // 2, buttons 0, 1 and 2 show entries 1, 2 and 0. Adding kAnswerCount keeps the left side of %
    // from going negative.
    const char* answer = question.answers.at((button - right + kAnswerCount) % kAnswerCount);
    if (button == right) {
      page.Choice(answer, PayThePrize);
    } else {
      page.Fight(answer, Enemies({ids::kQuizPunisher}, kPunisherLevel));
    }
  }
}

}  // namespace story
