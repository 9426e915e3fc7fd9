// Main story, stages 34-49: the great cemetery, its tribe and their two rituals.

#include <fmt/core.h>

#include "core/ui/tips.h"
#include "field/ids.h"
#include "story/companions.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

// Leads the main story through the great cemetery. Event18 blocks the road until the stage passes
// 35, Event21 is the lord's side of the story and picks a page by stage, and Event23 is the
// entrance to the rift raid. The lord's pages do not cover each stage in a row: Lar's talks, for
// one, take over at 39, and in such gaps the tribe's quartermaster answers instead.
constexpr Speaker kGuard{"守墓人守卫", "Speaker/TombGuard"};
constexpr Speaker kLord{"守墓人领主", "Speaker/TombLord"};

// Event21 tests this list before it opens the page, and the button there hands it in: ten crystals
// and three fruits.
constexpr std::initializer_list<Materials> kOscillatorCharge{{ids::kManaCrystal, 10},
                                                             {ids::kManaFruit, 3}};

void AskForRelics() {
  Speak(kLord,
        "世界通道……那位孔岳先生的推断，和我们看到的完全吻合。可裂隙周围的怪物已经太强了，"
        "干扰器根本送不进去，只能唤醒我族的传承守护者。\n"
        "仪式需要食尸鬼的骨头和一柄死亡镰刀。食尸鬼聚在墓地的西北角，"
        "镰刀则要从大路上游荡的死亡收割者手里夺来。")
      .Choice("我这就去。", Advance);
}

void AskForStrongerFollowers() {
  Page page = Speak(kLord,
                    "有了这些材料，唤醒仪式就可以着手准备了。\n"
                    "不过恕我直言，以你的追随者现在的本事，还应付不了裂隙里的东西。"
                    "趁这段时间，找一位铭文师帮他们研究更高阶的职业吧。");
  if (IsDone(ids::kTowerQuest)) {
    page.Choice("放心，我会让他们全面进阶的。", Advance);
  } else {
    // This button shows a tip and leaves the stage at 38, so the lord repeats his advice until the
    // tower quest is done.
    page.Choice("看来我还需要一个铭文师的帮助。", [] { core::NewTip("请先完成铭文之塔任务"); });
  }
}

void OfferFirstRitual() {
  Speak(kLord,
        "想要激发潜力？我族确实有秘法，只是耗时漫长，代价也高。不过你们赶上了好时候："
        "唤醒守护者时会溢出庞大的能量，站在法阵里，就足以让你的追随者突破极限。\n"
        "仪式已经准备好了，只等你一句话。")
      .Ask("开始仪式吧，领主大人。",
           "确定要进行传承仪式吗？\n<color=red>该仪式会将世界等级提升为35级，"
           "届时世界各地所有的怪物等级和追随者的等级上限均会相应提升</color>",
           [] { HoldRitual(35); })
      .Choice("我再考虑一下。");
}

/// The page that follows the choice of a book.
void RW0_44(int book) {
  Speak(kLord,
        "好眼光。如今有守护者相助，我们可以逼近裂隙了。但要让时空干扰器生效，"
        "得先击碎裂隙稳定器的护盾，这需要极其庞大的能量。\n"
        "东边的魔力山谷里有三棵魔力之树，每隔一段时间各结一枚果实。"
        "请带回三枚魔力果实和十块魔力水晶，我用它们给魔力振荡器充能。")
      .Choice("我这就去", [book] {
        // The book is captured by value, since the parameter is gone by the time the button is
        // pressed. Advancing to 45 also closes the choice, so one book is given.
        Advance();
        core::Consumable(book).Change(1);
        Point(fmt::format("获得了【{}】", core::Consumable(book).ItemName));
      });
}

void OfferBooks() {
  Speak(kLord,
        "感觉怎么样？虽然你的潜力提升了，不过你还需要一些晋升道具来提升自己，"
        "我这里有三本高阶职业之书，作为感谢我可以送你一本，你想要哪一本？")
      .Turn("我想要《高阶天火之书》", [] { RW0_44(ids::kSkyfireBook); })
      .Turn("我想要《高阶勇士之书》", [] { RW0_44(ids::kChampionBook); })
      .Turn("我想要《高阶欺诈之书》", [] { RW0_44(ids::kTricksterBook); });
}

void ChargeTheOscillator() {
  Speak(kLord,
        "都齐了。来人，拿去给振荡器充能！\n"
        "听好：带着它靠近墓地东北角的裂隙，护盾就会被震碎。护盾很快会复原，"
        "你们必须一口气冲进去，毁掉稳定器。\n"
        "……充能完成了。准备好就出发吧。")
      .Choice("我们出发吧。",
              [] {
                core::Consumable(ids::kOscillator).Change(1);
                Point("获得了【魔力振荡器】x1");
                HandIn(kOscillatorCharge);
                Advance();
              })
      .Choice("我还要准备一下。");
}

void AskForMagicBlood() {
  Speak(kLord,
        "干得漂亮，亡者终于可以安睡了。从今往后，守墓人部族永远是庄园的朋友。\n"
        "只是南边的火神部族许久没有音讯，处境恐怕比我们更糟。仪式的能量还剩下一些，"
        "你若能从魔力山谷东北角的三头巨人身上取来魔力之血，我可以再为你们提升一次潜力。")
      .Choice("我这就去将魔力之血取来。", Advance);
}

void OfferSecondRitual() {
  Speak(kLord,
        "这些魔力之血足够了。\n"
        "灼热峡谷的熔岩生物比这里的亡灵强得多，我让最得力的助手雷斯与你们同行。"
        "准备好了就告诉我。")
      .Ask("开始吧，领主大人。",
           "确定要进行仪式吗？\n<color=red>该仪式会将世界等级提升为40级，"
           "届时世界各地所有的怪物等级和追随者的等级上限均会相应提升</color>",
           [] {
             HoldRitual(40);
             Recruit(companions::kLeiSi);
           })
      .Choice("我再考虑一下。");
}

}  // namespace

void Event18() {
  if (Stage() < 34) return TurnAway("前往大墓地的路被一个巨大的骨魔挡住了，还是不要过去了。");
  if (Stage() > 35) return Travel("是要前往大墓地吗？", ids::kGreatCemetery);
  // Written when the page opens, before any choice, so retreating leaves the stage at 35. Stages
  // 34 and 35 both reach the fight below, which is offered again until the stage passes 35.
  if (Stage() == 34) MainStory().SetStage(35);
  Speak(kNarrator, "前往大墓地的路被一个巨大的骨魔挡住了，想要过去看来只能战胜它了。")
      .Fight("进行战斗", Enemies({ids::kBoneDemon}, 35))
      .Choice("先行撤退");
}

void Event21() {
  if (Stage() < 36) return WarnOff(kGuard);
  if (Stage() == 36) return AskForRelics();
  if (Stage() == 38) return AskForStrongerFollowers();
  if (Stage() == 43) return OfferFirstRitual();
  if (Stage() == 44) return OfferBooks();
  // Without the full charge, stage 45 falls through to the quartermaster.
  if (Stage() == 45 && Holds(kOscillatorCharge)) return ChargeTheOscillator();
  if (Stage() == 47) return AskForMagicBlood();
  if (Stage() == 49) return OfferSecondRitual();
  Quartermaster(Faction::TombKeeper);
}

// At 46 the first test succeeds and Change is not called, so nothing is spent. Below 46 the second
// half stops before Change as well; above 46 the raid opens if Change(-1) succeeds, and otherwise
// the barrier stays.
void Event23() {
  // The story's own raid is free; every later one uses up an oscillator.
  if (Stage() == 46 || (Stage() > 46 && core::Consumable(ids::kOscillator).Change(-1))) {
    return field::GoFuBen(ids::kRiftRaidDungeon);
  }
  Speak(kNarrator, "这里被一层强大的防护罩挡住了，没有办法进入，还是离开吧。").Choice("离开。");
}

}  // namespace story
