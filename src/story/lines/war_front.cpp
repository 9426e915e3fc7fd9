// Main story, stages 20-27: the beast-king tribe and its war against the flame dragon.

#include "field/state.h"
#include "story/gifts.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

// Each dialogue shown depends on the main story's stage, read afresh when the node runs. Event7
// starts the war at stage 20. Event8 then takes it through the odd stages 21 to 27, and each
// accepted offer calls Advance, so the same page does not come up twice. Stages that match no
// branch, such as 22, 24 and 26, fall through to a quartermaster's shop.
constexpr Speaker kGuard{"兽王守备", "Speaker/BeastGuard"};
constexpr Speaker kChief{"兽王酋长", "Speaker/BeastChief"};
constexpr Speaker kOfficer{"兽王军需官", "Speaker/Quartermaster3"};

// Index into FindLieXi: Event8 tests this entry and OpenBattlefield sets it, so both must use the
// same number.
constexpr int kMountainBattlefield = 1;

void AskForFur() {
  Speak(kOfficer,
        "援军总算来了！您也看到了，恶魔占据的土地成了一片火海，没有避火衣寸步难行，"
        "可我们的存货已经用光了。\n"
        "北边雪山上的雪怪十分强壮，它们的毛皮却是最好的避火材料。"
        "能请您去猎取一些回来吗？")
      .Choice("好的，我这就去。", Advance);
}

void HandOutTheGear() {
  Speak(kOfficer,
        "避火衣做好了，已经放进您的装备仓库，记得让追随者穿上。\n"
        "斥候也查清了：地上的火来自烈焰魔龙的吐息。火不灭，灵纹白虎的月光就照不进战场，"
        "我们便无法反攻。它盘踞在前线的最西边，请您斩了它！")
      .Choice("交给我吧，我会派人去击杀他。", [] {
        // Runs before Advance, while the stage is still 25.
        GiveXueRen();
        Advance();
      });
}

void CelebrateTheVictory() {
  Speak(kOfficer,
        "火灭了，真的灭了！连魔龙都能斩杀，您的庄园已经不输给五大部族中的任何一个。\n"
        "没有了燃烧的大地，战局很快就会扭转。您的追随者伤得不轻，"
        "剩下的就交给我们兽王部族吧。")
      .Choice("好的，我的人需要回庄园修养了。", [] {
        core::Game().CollectionList.at(ids::kCallToArms).SetHave();
        Point("获得了收藏品【兽王之危集结令】");
        Point("世界掉落特殊装备开启");
        Advance();
      });
}

void OpenTheMountainRift() {
  Speak(kChief,
        "你好，庄园主。凶兽山脉的裂隙规模扩大了，自从将魔龙斩杀之后，"
        "灵纹白虎的月光领域已经将凶兽山脉笼罩，是时候进行反击了！")
      .Choice("我这就去准备一下。", [] {
        // Does not advance the story. The flag set here for battlefield 1 is what keeps Event8
        // from offering this page again, and later visits get the shop.
        OpenBattlefield(kMountainBattlefield);
        Point("新的【异界战场】开启了，可以在庄园进入");
      });
}

}  // namespace

void Event7() {
  if (Stage() < 20) return WarnOff(kGuard);
  if (Stage() > 20) return Quartermaster(Faction::BeastKing);
  Speak(kChief,
        "你好，尊敬的庄园主，感谢您能来帮助兽王部族，现在前线的战争非常紧迫，"
        "我带你去前线让军需官给你详细说一下吧。。")
      .Choice("好的，我们这就出发。", Advance);
}

void Event8() {
  // Includes 20 itself: the camp stays closed until the chief's page in Event7 has moved the story
  // to 21.
  if (Stage() <= 20) {
    WarnOff(kOfficer);
  } else if (Stage() == 21) {
    AskForFur();
  } else if (Stage() == 23) {
    Speak(kOfficer,
          "真是太好了。制作避火衣需要一些时间，正好您和您的追随者们也稍微休整一下，"
          "晚些时候我将会为您的追随者们送上避火衣")
        .Choice("好的。", Advance);
  } else if (Stage() == 25) {
    HandOutTheGear();
  } else if (Stage() == 27) {
    CelebrateTheVictory();
  } else if (Stage() >= 53 && !field::State().FindLieXi.at(kMountainBattlefield)) {
    OpenTheMountainRift();
  } else {
    Quartermaster(Faction::WarFront);
  }
}

}  // namespace story
