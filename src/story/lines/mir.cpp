// The dwarf mage who would rather be a gourmet.

#include "manor/state.h"
#include "story/companions.h"
#include "story/gifts.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

using ids::kMirQuest;

// Runs the dwarf's quest through a single handler, Event5, which picks a scene by stage. The main
// path goes from carrying him home at the first meeting, through meat at 1, golden meat at 2 and
// crab at 4, to the feast at 6, where he joins. Two side branches let the player kill him for his
// staff, which finishes the quest early. Once his quest is done, he can also move Diana's quest
// forward.
constexpr Speaker kFaintedDwarf{"晕倒的矮人", kMir.portrait};

// Each price is one constant shared by the Holds test and the HandIn call, so what is demanded
// equals what is taken.
constexpr Materials kPlainMeat{ids::kMeat, 5};
constexpr Materials kGoldenMeat{ids::kGoldenMeat, 1};

void KillForTheStaff() {
  // Finish ends the quest without passing through the stages, and the tavern relies on this: it
  // takes a finished quest at stage 6 or more as proof that he joined.
  Quest(kMirQuest).Finish();
  GiveMirStaff();
  Point("获得了传奇法杖<color=orange>【烈焰之击】</color>");
}

void FindTheDwarf() {
  Speak(kFaintedDwarf,
        "这里躺着一个矮人，从装扮上看像是一个法师，手中的法杖充盈这火元素的气息，"
        "应该是一把不错的法杖，我们要怎么做。")
      .Choice("将它带回去。（善良）",
              [] {
                Quest(kMirQuest).Take();
                DeleteEvent();
              })
      .Choice("杀掉他并拿走他的法杖。（邪恶）",
              [] {
                KillForTheStaff();
                DeleteEvent();
              })
      .Choice("我再考虑一下。");
}

void MakeHimCook() {
  Speak(kMir,
        "哦！不，你居然想让一个美食家当厨子？美食家是负责吃的！\n"
        "……好吧，谁让你救了我呢，何况没有厨子我也得饿着。先去弄五块兽肉来，"
        "让你们见识见识矮人的火候。")
      .Choice("就这么愉快的决定了。", Next(kMirQuest));
}

void TalkOfFood() {
  Speak(kMir,
        "不错，虽然我的父亲从小就想让我成为一名法师，可我学火球术只是为了把肉烤得更匀。"
        "我连姓都改成了“美食”！\n说起来，你们庄园什么时候开饭？")
      .Turn("血月将这里破坏了，现在我们没有厨师了。", MakeHimCook);
}

// Backing out changes nothing, so the quest stays at 0 and Event5 starts again with WakeUp.
void DemandTheStaff() {
  Speak(kMir,
        "什么！这真是个无理的要求，救命之恩我自会报答，可这是祖先传下来的东西。"
        "除非我死了，否则谁也别想把它拿走！")
      .Choice("杀掉他，获取法杖。", KillForTheStaff)
      .Choice("抱歉，是我莽撞了。");
}

void TellOfTheStaffsFame() {
  Speak(kMir,
        "不错，在当时对抗冰巨人的战役中，我的曾祖父就是用它一击融穿了巨人王的冰甲。"
        "在北方，提起“烈焰之击”，没有哪个矮人不知道。")
      .Turn("那你将它送给我来报答我对你的救命之恩怎么样？", DemandTheStaff);
}

void TalkOfTheStaff() {
  Speak(kMir,
        "这个法杖是我们家的传家之宝，杖头嵌着一块取自火山深处的火心石，"
        "烧了三百年也没有熄灭过。")
      .Turn("那它应该很出名才对吧？", TellOfTheStaffsFame);
}

void WakeUp() {
  Speak(kMir,
        "您好，尊贵的庄园主大人，感谢您救了我。我叫米尔，来自北方的矮人王国。"
        "听说南方遍地都是好吃的，我就一路吃了过来，谁知刚到农场就撞上血月，"
        "被一头发疯的奶牛顶晕了。")
      .Turn("看来你是一个美食家？", TalkOfFood)
      .Turn("你的法杖看起来很精美。", TalkOfTheStaff);
}

void AskForGoldenMeat() {
  Speak(kMir,
        "我还有一个请求，听说有人在守望农场的东南角见过一头浑身金光的野猪。"
        "金色的肉啊，我做梦都想尝一口！您能替我弄一块来吗？")
      .Choice("谢谢你。", [] {
        // The five pieces are taken on this second page, together with the gift and the step to
        // stage 2; the first page only checks them.
        HandIn({kPlainMeat});
        core::Consumable(ids::kMirsToken).Change(1);
        Quest(kMirQuest).NextStage();
        Point("获得了【传说招募券】 x1");
      });
}

void TakeTheMeat() {
  if (!Holds({kPlainMeat})) {
    Speak(kMir, "我需要足够的肉，尊敬的庄园主。").Choice("我这就去");
    return;
  }
  Speak(kMir,
        "这就够了，接下来就交给我吧。\n...\n还有一件事情，这张招募券是我在旅途中得到的，"
        "据说能请来了不起的人物。它又不能吃，就送给您吧。")
      .Turn("谢谢你。", AskForGoldenMeat);
}

void TakeTheGoldenMeat() {
  if (!Holds({kGoldenMeat})) {
    Speak(kMir, "您找到金色的肉了吗？庄园主大人。").Choice("我正在找");
    return;
  }
  Speak(kMir,
        "嗯...果然不愧是长时间受到金色能量滋润的肉。可这股能量太暴烈了，直接下锅会烧穿肠子，"
        "得用寒性的食材来调和。\n希望海岸北边沙滩上的蟹巨人就正合适。")
      .Choice("好的。", [] {
        HandIn({kGoldenMeat});
        Quest(kMirQuest).NextStage();
      });
}

void TakeTheCrab() {
  Speak(kMir,
        "唔...这些蟹巨人受到了异界力量的影响，品质似乎更高了一点。一冰一火，一海一陆，"
        "我要做一桌前所未有的冰火大餐！\n"
        "现在只差调料了。北郊西北的花田里住着辛香花妖，去向它们“借”一点吧。")
      .Choice("好的。", Next(kMirQuest));
}

void ServeTheFeast() {
  Speak(kMir, "准备享受火海陆大餐吧。\n哈哈哈...。").Choice("好的。", [] {
    Quest(kMirQuest).NextStage();
    Join(companions::kMir);
    manor::State().FreeAddRole = true;
  });
}

void RecogniseTheMedal() {
  Speak(kMir,
        "庄园主大人，这个勋章是我很久很久以前在送给我的一位挚友的，他绝不会把它卖掉。"
        "您说的那个小偷，多半是他的女儿戴安娜。\n"
        "那孩子本性不坏，家里一定是出事了。他们住在西郊最东边的麦谷农场，"
        "我想去看看这位老朋友。")
      .Choice("我们一起去看看吧", Next(ids::kDianaQuest));
}

}  // namespace

void Event5() {
  if (IsUntaken(kMirQuest)) return FindTheDwarf();
  const int stage = RunningStage(kMirQuest);
  if (stage == 0) return WakeUp();
  if (stage == 1) return TakeTheMeat();
  if (stage == 2) return TakeTheGoldenMeat();
  if (stage == 4) return TakeTheCrab();
  if (stage == 6) return ServeTheFeast();
  // Mir's quest must be done and Diana's at 1, and the button moves hers, not his.
  if (IsDone(kMirQuest) && RunningStage(ids::kDianaQuest) == 1) return RecogniseTheMedal();
  Speak(kMir, "你好庄园主大人。").Choice("你好");
}

}  // namespace story
