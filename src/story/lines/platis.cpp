// The wandering guard and his grandmother's necklace.

#include "model/solo_role.h"
#include "story/companions.h"
#include "story/gifts.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kPlatisQuest;

// Moves the guard's quest from stage 0 to 3: in Platis he joins at 0 and asks his favour at 1, and
// Plot0 hands over the necklace at 2. The tavern later reads stage 3 as a sign that the necklace
// was given.
constexpr Speaker kPlatis{"护卫普拉提斯", "NPCHead/2"};

}  // namespace

void Platis() {
  switch (RunningStage(kPlatisQuest)) {
    case 0:
      Speak(kPlatis,
            "您好，尊贵的庄园主大人，在这次异常的“<color=red>血月</color>”中，"
            "我被狼群一路追到庄园门口，是您的人冒死把我拉进了避难所。\n"
            "我叫普拉提斯，做过几年商队护卫，别的不会，只会举着盾站在最前面。"
            "请让我留下来报答这份恩情。")
          .Choice("欢迎你的加入。", [] {
            // Join hands back the new companion, so the shield can go straight into his weapon
            // slot; the stage then moves on, so this page is not offered again.
            Join(companions::kPlatis)->ChangeEquipment(MakePlatisShield(), model::Slot::Arms);
            Quest(kPlatisQuest).NextStage();
          });
      break;
    case 1:
      Speak(kPlatis,
            "庄园主大人，虽然很难开口，但我有一个私人的请求。\n"
            "逃命的那一夜，我把祖母留给我的项链弄丢了，应该就在迷雾森林的西北角。"
            "它不值什么钱，却是家里留给我的最后一样东西。")
          .Choice("我会想想办法的。", Next(kPlatisQuest));
      break;
    default:
      Speak(kPlatis, "有何指教，尊敬的庄园主大人。").Choice("你好。");
  }
}

void Plot0() {
  if (RunningStage(kPlatisQuest) != 2) return Pass();
  Speak(kPlatis, "就在这里了，真是太感谢您了庄园主大人，看到了它又让我想起来了祖母曾经慈祥的笑容。")
      .Choice("把它收起来吧。", [] {
        GivePlatisNecklace();
        Quest(kPlatisQuest).NextStage();
      });
}

}  // namespace story
