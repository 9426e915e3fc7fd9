// The mage who crossed a continent to see the rainbow sword.

#include "model/state.h"
#include "story/companions.h"
#include "story/gifts.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kKaliyaQuest;

// Plays three meetings with the mage, linked by one quest and one medal. Event4 notices the sword
// in the team and leads through a tree of pages in which it is kept, sold or never shown; each of
// those endings runs SheTravelsOn, which takes the quest. Plot5 then gives the parting gift at
// stage 0, and Plot6 recruits her at stage 1.
constexpr Speaker kKaliya{"卡利亚", "EventRole/22"};
constexpr int kPriceOfTheSword = 5000;

core::Collection& Medal() { return core::Game().CollectionList.at(ids::kKaliyaMedal); }

void GiveMedal() {
  Medal().SetHave();
  Point("获得了藏品：【卡利亚的勋章】");
}

/// The first of the fight team who wields the rainbow sword, or null.
model::RolePtr SwordBearer() {
  // Team order decides when two members wield the sword. Each member's soloRole and weapon are
  // dereferenced, so both must be set.
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    if (member.soloRole->ArmsEquipment->ID == ids::kRainbowSword) return member.soloRole;
  }
  return nullptr;
}

void SheTravelsOn() {
  // Taking the quest closes Event4's offer, which tests IsUntaken first, so the price cannot be
  // collected twice. The reply that asks for time skips this, and she can be met again.
  Quest(kKaliyaQuest).Take();
  DeleteEvent();
}

void KeepTheSword() {
  Speak(kKaliya,
        "哦，没关系，虽然很可惜，但能亲手摸到它，这一趟就没有白来。"
        "我会继续往北郊去，找一柄属于我自己的彩虹剑。\n"
        "这枚勋章上有我的魔法印记，只送给朋友，请收下吧。")
      .Choice("后会有期。", [] {
        Medal().Have = true;
        Point("获得了藏品：【卡利亚的魔法勋章】");
        SheTravelsOn();
      });
}

void SellTheSword() {
  Speak(kKaliya,
        "真是一笔划算的交易，你一定不会后悔的。灵石归你，这枚勋章也一并送你留念。\n"
        "我还想去北郊看看彩虹剑诞生的地方，说不定我们还会再见面。")
      .Choice("后会有期。", [] {
        // The bearer is looked up anew when the button is pressed, so the sword must still be in
        // hand then, as it was when Event4 opened the talk.
        SwordBearer()->ChangeEquipment(model::EmptyPiece(model::PartKind::Arms), model::Slot::Arms);
        GiveMedal();
        core::Game().ChangeExp(kPriceOfTheSword);
        SheTravelsOn();
      });
}

void LendTheSword() {
  Speak(kKaliya,
        "真实太感谢您了，果然不愧是传说中的彩虹剑，七种元素在剑身里流转，竟然互不冲突！\n"
        "我……我实在舍不得放手。我这里有一块罕见的灵石，蕴含着大量灵力，"
        "你愿意用剑和我交换吗？")
      .Turn("很抱歉朋友，我不打算将它卖掉。", KeepTheSword)
      .Turn("好的朋友。（获得灵力x 5000）", SellTheSword);
}

void Refuse() {
  Speak(kKaliya,
        "哦，哦，抱歉，是我冒昧了我的朋友，武器是冒险者的性命，哪能随便交给陌生人。\n"
        "至少我知道传说是真的了。我再去北郊碰碰运气。")
      .Choice("后会有期。", SheTravelsOn);
}

void AskToSeeTheSword() {
  Speak(kKaliya,
        "咳咳...，你好，尊敬的冒险者，首先自我介绍一下，我叫卡利亚，来自西大陆的魔法学院。"
        "我走了整整一年，就为了亲眼看看这柄剑。\n"
        "能把它借给我看一看吗？一小会儿就好。")
      .Turn("好的，请拿去看吧。", LendTheSword)
      .Turn("抱歉，我不打算将它借给别人。", Refuse)
      .Choice("请让我考虑一下。");
}

void SayFarewell() {
  std::string text = "我现在准备返回魔法学院了，如果有时间请一定要来魔法学院参观。";
  if (Medal().Have) text += "为了表示感谢，我用共鸣之力附着在了这个手套上，还请您收下。";
  Speak(kKaliya, std::move(text)).Choice("一定。", [] {
    // The medal records how the first meeting went: both endings after lending the sword give it,
    // a refusal does not. Its owner therefore gets the gloves here, and someone who refused gets
    // the medal instead.
    if (Medal().Have) {
      GiveKaliyaGloves();
      Point("获得了共鸣装备【祭祀护手】");
    } else {
      GiveMedal();
    }
    Quest(kKaliyaQuest).NextStage();
    DeleteEvent();
  });
}

void SayHello() { Speak(kKaliya, "你好。").Choice("你好。"); }

}  // namespace

void Event4() {
  if (!IsUntaken(kKaliyaQuest)) {
    Speak(kKaliya, "你们好，冒险者。").Choice("你好。");
  } else if (!SwordBearer()) {
    Speak(kKaliya, "你好，冒险者们，你们见过一柄散发着彩虹光芒的剑吗？").Choice("你好。");
  } else {
    Speak(kKaliya,
          "天哪朋友，你们手里拿的武器难道是传说中的彩虹剑吗？这光泽，这纹路，"
          "和书上画的一模一样！")
        .Turn("你好，朋友。", AskToSeeTheSword);
  }
}

void Plot5() {
  if (RunningStage(kKaliyaQuest) != 0) return SayHello();
  Speak(kKaliya,
        "我们又见面了庄园主大人，谢谢你在我快要放弃的时候给了我希望，你看！"
        "昨天雨后，我追着彩虹一直跑到它落地的地方，亲眼看着这柄剑从光里诞生。")
      .Turn("那真是恭喜你了。", SayFarewell);
}

void Plot6() {
  if (RunningStage(kKaliyaQuest) != 1) return SayHello();
  Speak(kKaliya,
        "我们又见面了庄园主大人，如你所见现在战事太紧张了，西去的路全被恶魔截断，"
        "我一时半会儿是回不了学院了。\n"
        "与其困在山口干等，不如做点有用的事。你的庄园还缺法师吗？")
      .Choice("那真是求之不得。", [] {
        Quest(kKaliyaQuest).NextStage();
        DeleteEvent();
        Join(companions::kKaliya);
      });
}

}  // namespace story
