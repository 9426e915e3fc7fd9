// Main story, stages 13-18: the two tribes of the coast and the demon that will not die.

#include <fmt/core.h>

#include "engine/markup.h"
#include "field/state.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

constexpr Speaker kSwampGuard{"大泽守备", "Speaker/SwampGuard"};
constexpr Speaker kSwampPriest{"大泽祭祀", "Speaker/SwampPriest"};
constexpr Speaker kSwampChief{"大泽酋长", "Speaker/SwampChief"};
constexpr Speaker kCrocodileGuard{"鳄鱼守备", "Speaker/CrocodileGuard"};
constexpr Speaker kCrocodileChief{"鳄鱼酋长", "Speaker/CrocodileChief"};
constexpr Speaker kEnvoy{"兽王部族使者", "NPCHead/6"};
constexpr Speaker kCutscene{"剧情对白"};

// Both the battlefield that OpenBattlefield opens and its position in FindLieXi.
constexpr int kCoastBattlefield = 0;

/// A demon that a tribe asks the player to fight.
struct Demon {
  Speaker asker;
  int team;
  // The label of the choice that starts the fight.
  const char* consent;
  // What the asker says when the player wants to know more; it takes the place of the plea.
  const char* abilities;
};

constexpr Demon kUndyingDemon{kSwampPriest, ids::kSwampDemonTeam,
                              "好的，我会派我最强力的追随者去战斗。",
                              "它最难缠的是再生，伤口转眼就会愈合，所以攻势一刻也不能停。"
                              "它还会蓄力横扫、召出暗影之柱，看到脚下出现警示就赶紧换位。"};
constexpr Demon kCrocodileDemon{kCrocodileChief, ids::kCrocodileDemonTeam, "好的，我会全力以赴的。",
                                "它躲在鳄鱼身后放暗影箭，还会驱使鳄鱼发狂，最好先除掉鳄鱼。"
                                "当心它吐出的腐沼，站在上面会中毒。"};

// Asking about the demon calls this again with the abilities as the plea, so the fight can still
// be accepted or declined from there, with the same `on_fight`. The page's callback keeps a
// reference to `demon`, which must therefore outlive the page, as the constants above do.
void OfferFight(const Demon& demon, std::string plea, const Action& on_fight) {
  Speak(demon.asker, std::move(plea))
      .Fight(demon.consent, core::Game().EnemyTeamList.at(demon.team), on_fight)
      .Turn("可以给我描述一下异界恶魔的能力吗？。",
            [&demon, on_fight] { OfferFight(demon, demon.abilities, on_fight); })
      .Choice("抱歉，我还要稍微准备一下。");
}

// Passes Advance to the page instead of calling it, so the story is still at stage 18 while the
// scene is shown.
void WatchTheJointAttack() {
  Speak(kCutscene,
        "不灭恶魔：没用的，凡人。你们砍倒我多少次，我就站起来多少次。\n"
        "大泽祭祀：是吗？那你不妨回头看看。\n"
        "海面轰然裂开，小山般的鳄王载着酋长一跃而出，死死咬住了恶魔的半边身子。\n"
        "鳄鱼酋长：老伙计，就是现在！\n"
        "祭祀高举法杖，大泽之水聚成一尊巨大的水灵，缠住了恶魔的另外半边。"
        "两股力量同时一扯——恶魔的狂笑戛然而止，被撕成碎片的身躯再也没能愈合。")
      .Ask("...", "是否要跳过剧情", Advance);
}

void OpenTheCoastRift() {
  Speak(kSwampChief,
        "你好，庄园主。希望河岸的裂隙规模扩大了，但好消息是我们和鳄鱼部族已经成功压制住了"
        "异界恶魔的入侵，是时候进行反击了！")
      .Choice("我这就去准备一下。", [] {
        // Opened by the player's answer. Event2 leads back to this page as long as FindLieXi isn't
        // set for the battlefield.
        OpenBattlefield(kCoastBattlefield);
        Point("新的【异界战场】已开启，可在外出界面进入异界战场");
      });
}

}  // namespace

// The branches go up by stage, so each relies on the earlier ones having failed. Stages 20 to 27
// fall through to the quartermaster; from 28 on the rift comes first until it has been found.
void Event2() {
  if (Stage() < 13) {
    WarnOff(kSwampGuard);
  } else if (Stage() == 13) {
    OfferFight(kUndyingDemon,
               "你来得正好，庄园主。血月过后，一头异界恶魔从海上的裂隙里爬了出来。"
               "只要不能一击毙命，它的伤口转眼就会愈合，我们的战士已经筋疲力尽了。\n"
               "我可以为你的追随者施加最强的祝福，你愿意试一试吗？",
               Advance);
  } else if (Stage() == 14) {
    Speak(kSwampPriest,
          "还是不行，它又站起来了……看来只有鳄鱼酋长的那头巨鳄，才能一口要了它的命。\n"
          "我留在这里用结界困住它，请你马上去海岸东边，向鳄鱼部族求助。")
        .Choice("我这就去。", Advance);
  } else if (Stage() <= 17) {
    // Stages 15 to 17 are played out with the crocodile tribe in Event3, so the priest just sends
    // the player there.
    Speak(kSwampPriest, "时间紧迫，快去东边向鳄鱼部族求助吧。").Choice("我这就去。");
  } else if (Stage() == 18) {
    WatchTheJointAttack();
  } else if (Stage() == 19) {
    Speak(kEnvoy, "您好，庄园主。").Choice("您好。");
  } else if (Stage() >= 28 && !field::State().FindLieXi.at(kCoastBattlefield)) {
    OpenTheCoastRift();
  } else {
    Quartermaster(Faction::Swamp);
  }
}

void Event3() {
  if (Stage() < 15) {
    WarnOff(kCrocodileGuard);
  } else if (Stage() == 15) {
    // Moves to stage 16 before the offer, so a player who declines hears the short plea below next
    // time and not the whole story.
    Advance();
    OfferFight(kCrocodileDemon,
               "大泽那边也出事了？可我现在走不开：一头恶魔控制了部族的鳄群，"
               "正赶着它们冲击营地。\n"
               "只有唤醒沉睡的鳄王才能镇住它们。仪式需要时间，请你替我拖住那头恶魔！",
               Advance);
  } else if (Stage() == 16) {
    OfferFight(kCrocodileDemon, "还请帮我拖住它。", {});
  } else if (Stage() == 17) {
    Speak(kCrocodileChief,
          fmt::format("现在非常紧急，我给我的副手交代以下善后事项后会马上出发去大泽部族帮忙，"
                      "{}先生我们在大泽部族集合。",
                      engine::EscapeMarkup(core::Game().PlayerName)))
        .Choice("好的。", Advance);
  } else if (Stage() == 18) {
    // The story waits here for the player to visit the swamp, where Event2 plays the scene of
    // stage 18.
    Speak(kCrocodileChief, "我们快出发吧庄园主。").Choice("好的。");
  } else {
    Quartermaster(Faction::Crocodile);
  }
}

}  // namespace story
