// The quests that restore the inscription tower and the equipment workshop, and the part that
// their people play in the main story.

#include <fmt/core.h>

#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kTowerQuest;
using ids::kWorkshopQuest;

// Drives two side quests through talks with the builder, the inscriber and the rune craftsmen.
// Eiffel moves both off stage 0, and the stage numbers then carry them from speaker to speaker: a
// handler tests a stage, and a button on its page writes the next one. The quests depend on each
// other, since the workshop waits for Lar to have joined and Lar then names the craftsman to ask.
// Lar also serves the main story from stage 39, after both quests have had their turn.
constexpr Speaker kEiffel{"建造师埃菲尔", "NPCHead/1"};
constexpr Speaker kLar{"铭文师拉尔", "NPCHead/7"};
constexpr Speaker kRoland{"符文工匠罗兰", "NPCHead/8"};
constexpr Speaker kKeeper{"铭文塔管理员", "Speaker/TowerKeeper"};
constexpr Speaker kNia{"符文工匠尼亚", "Speaker/Nia"};

/// The tower's recipes: first the books of the second rank, then those of the third.
constexpr int kFirstHighBook = 19;
constexpr int kBookCount = 42;

// The same list is tested by Holds and taken by HandIn, so the price asked and the price paid stay
// equal.
constexpr std::initializer_list<Materials> kExperiment{
    {ids::kInkGrass, 100}, {ids::kDemonHeart, 3}, {ids::kRiftShard, 10}};

// Marks recipes from first up to, but not including, end as known. LarJoins passes 0 and 19 for
// recipes 0 to 18, LarPresentsHighBooks 19 and 42 for 19 to 41, so the ranges meet without gap or
// overlap. The list must hold at least end entries, as at() throws past its size.
void LearnInscriptions(int first, int end) {
  for (int recipe = first; recipe < end; ++recipe) {
    core::Game().InscriptionHaveList.at(recipe) = true;
  }
}

void InspectTheWorkshop() {
  const std::string findings =
      "庄园主大人，我对装备工坊的基础设施进行了一下检查，炉子和工作台都还能用，"
      "缺的是一位懂行的符文工匠。这门手艺和铭文相通，";
  // LarJoins moves the tower quest from 3 to 4, so a stage above 3 means he can be asked.
  // Otherwise the sole button has no action and the workshop quest stays at 0, to be tried again
  // later.
  if (Quest(kTowerQuest).StageNumber > 3) {
    Speak(kEiffel, findings + "可以问问拉尔有没有推荐的人选。")
        .Choice("麻烦帮我把拉尔叫来吧。", Next(kWorkshopQuest));
  } else {
    Speak(kEiffel, findings + "可以去找附近的铭文师打听一下或者去帝国的铭文塔看看。")
        .Choice("只能这样了。（该任务暂时不可继续）");
  }
}

void LarJoins() {
  Speak(kLar, "你好庄园主大人，我现在无处可去也无家可归了，加入庄园看来是最好的选择了。")
      .Choice("欢迎你的加入。", [] {
        Quest(kTowerQuest).NextStage();
        LearnInscriptions(0, kFirstHighBook);
        Point("铭文师拉尔加入了庄园\n铭文塔功能开启了");
      });
}

void LarAsksForABook() {
  Speak(kLar,
        "你好庄园主大人，我最近正在研究一种操纵符文的力量，若是成功，"
        "就能把几枚低级符文合成一枚更强的。\n"
        "只是有几处关键我始终想不通。帝国图书馆里有一本《符文能量基础》，"
        "能请您派人替我借来吗？")
      .Choice("好的，我会派人去取的。", Next(kTowerQuest));
}

void LarGetsTheWrongBook() {
  Speak(kLar, "非常抱歉庄园主大人，这并不是我需要的书，我需要的书是《符文能量基础》。")
      .Choice("好的，我会派人去取的。", [] { Quest(kTowerQuest).SetStage(5); });
}

void LarGetsTheBook() {
  Speak(kLar, "就是这本书了，我会尽快研究出来新的能力的。")
      .Choice("好的，我会派人去取的。", Next(kTowerQuest));
}

void LarCombinesRunes() {
  Speak(kLar,
        "非常感谢您庄园主大人，在您的支持下我成功研制出了符文合成的秘密，"
        "如果有需要的话可以来铭文塔找我。")
      .Choice("好的。", [] {
        Quest(kTowerQuest).NextStage();
        std::vector<bool>& recipes = core::Game().RuneJewelryHaveList;
        // Assigning its own size keeps the list's length and turns each entry on.
        recipes.assign(recipes.size(), true);
      });
}

void LarRecommendsNia() {
  Speak(kLar,
        "庄园主大人，很高兴能帮到您，我曾经有一位朋友名叫尼亚，是我见过最好的符文工匠。"
        "他如今在帝国东北的铭文塔做事，我这就写信给他，您去找他谈谈吧。")
      .Choice("好的。", Next(kWorkshopQuest));
}

void LarPlansHighBooks() {
  Speak(kLar, "我可以尝试去研究制作高阶职业的进阶道具，不过我需要一些道具来进行实验。")
      .Choice("包在我身上。", Advance);
}

void LarExperiments() {
  if (!Holds(kExperiment)) {
    Speak(kLar, "我需要一些道具来进行实验。").Choice("我这就去。");
    return;
  }
  Speak(kLar, "谢谢您庄园主大人，我这边去尝试高阶职业之书的制作。").Choice("加油。", [] {
    HandIn(kExperiment);
    Advance();
  });
}

void LarPresentsHighBooks() {
  Speak(kLar,
        "庄园主大人，这是新的高阶职业之书，以后在铭文塔就能抄写更多。\n"
        "不过书里的力量太过霸道，追随者们现在的身体还承受不住，得先激发他们的潜力。"
        "守墓人领主应该知道办法。")
      .Choice("好的。", [] {
        for (const int book : {ids::kBulwarkBook, ids::kHolyHealingBook}) {
          core::Consumable(book).Change(1);
          Point(fmt::format("获得了【{}】x1", core::Consumable(book).ItemName));
        }
        LearnInscriptions(kFirstHighBook, kBookCount);
        Point("解锁了高阶职业之书制作");
        Advance();
      });
}

void MeetNia() {
  Speak(kNia,
        "你好尊贵的庄园主，拉尔给我说了您的来意，可惜我一家老小都要人照顾，实在走不开。\n"
        "这样吧，我有个学生叫罗兰，天分比我当年还高，正缺一个施展的地方。"
        "我让他收拾一下，这就去您的庄园。")
      .Choice("好的，谢谢。", Next(kWorkshopQuest));
}

}  // namespace

void Eiffel() {
  if (Stage() == 1) {
    Speak(kEiffel,
          "庄园主大人，请您放心。只要我这把老骨头还在，庄园就一定能重新立起来。\n"
          "只是眼下材料实在不够，得一处一处来。我建议先修好酒馆，"
          "有了落脚的地方，才能招募到追随者替您外出办事。")
        .Choice("就这样做吧。", Advance);
  } else if (RunningStage(kTowerQuest) == 0) {
    Speak(kEiffel,
          "庄园主大人，由于我们人手紧缺的情况，铭文塔暂时没法恢复原样，"
          "只能先把基础功能修好。清理瓦砾需要一点时间，完工后菲利普会通知您。")
        .Choice("就这样做吧。", Next(kTowerQuest));
  } else if (RunningStage(kWorkshopQuest) == 0) {
    InspectTheWorkshop();
  } else {
    Speak(kEiffel, "您好，庄园主大人。").Choice("你好。）");
  }
}

void Plot4() {
  const int tower = RunningStage(kTowerQuest);
  // Tower stages 5 and 8 have no page here, so while the book is being fetched or studied Lar can
  // still talk about the workshop or the main story.
  if (tower == 3) return LarJoins();
  if (tower == 4) return LarAsksForABook();
  if (tower == 6) return LarGetsTheWrongBook();
  if (tower == 7) return LarGetsTheBook();
  if (tower == 9) return LarCombinesRunes();
  if (RunningStage(kWorkshopQuest) == 1) return LarRecommendsNia();
  if (Stage() == 39) return LarPlansHighBooks();
  if (Stage() == 40) return LarExperiments();
  if (Stage() == 42) return LarPresentsHighBooks();
  Speak(kLar, "你好庄园主大人。").Choice("你好。");
}

void Event11() {
  if (RunningStage(kWorkshopQuest) != 2) {
    Speak(kKeeper, "你们好。").Choice("你好。");
    return;
  }
  Speak(kKeeper, "你好，请问你要做什么？。").Turn("我想找尼亚。", [] {
    // Each reply opens the next page; the quest moves only on the last button, in MeetNia, from 2
    // to 3.
    Speak(kKeeper, "好的，稍等一下，我叫他来。").Turn("谢谢。", MeetNia);
  });
}

void Roland() {
  if (RunningStage(kWorkshopQuest) != 4) return Greet(kRoland);
  Speak(kRoland,
        "您好庄园主大人，我是尼亚老师的学生罗兰，听老师说您的庄园还缺一位符文工匠，"
        "我希望可以留下来帮您。")
      .Choice("欢迎你的加入。", Next(kWorkshopQuest));
}

}  // namespace story
