// The main story's visitors of the council hall.

#include <array>

#include "engine/random.h"
#include "story/companions.h"
#include "story/nodes.h"
#include "story/script.h"

namespace story {
namespace {

constexpr Speaker kPhilip{"总管菲利普", "NPCHead/0"};
constexpr Speaker kKongYue{"学者孔岳", "NPCHead/3"};
constexpr Speaker kAiLin{"牧师艾琳", "NPCHead/4"};
constexpr Speaker kHasa{"兽王使者哈萨", "NPCHead/6"};
constexpr Speaker kSurvivor{"幸存者", "Speaker/Survivor"};

// The second page of the homecoming. The stage moves on from its choice, so until that is picked
// the steward starts again with the first page.
void MentionTheWanderer() {
  Speak(kPhilip,
        "对了庄园主大人。在“<color=red>血月</color>”降临的时候，庄园收留了一位流浪者，"
        "当然最终是否留下他还是要您做决定。")
      .Choice("我去找他谈谈。", [] {
        Advance();
        // The wanderer's quest may already have been taken some other way; the test keeps it from
        // being taken twice.
        if (IsUntaken(ids::kPlatisQuest)) Quest(ids::kPlatisQuest).Take();
      });
}

void WelcomeHome() {
  Speak(kPhilip,
        "庄园主大人，您平安回来了，真是太好了！\n"
        "您外出的那天，正午忽然变成了黑夜，天上升起一轮<color=red>血红的月亮</color>。"
        "林子里的野兽全都发了狂，撞开大门冲了进来，庄园几乎被夷为平地，"
        "只有躲进避难所的少数人活了下来。\n"
        "万幸，建造师埃菲尔还活着。请您和他商量一下重建的事吧。")
      .Turn("好的。", MentionTheWanderer);
}

// Second page of stage 8. The first merely turns to this one, so the story advances here.
void SendForTheEmpire() {
  Speak(kKongYue,
        "请派人去东方的龙腾帝国问一问。相传老一代的万兽之王曾率领群兽杀进裂隙，"
        "若说这片大陆上还有谁了解异界，那一定是他们。\n"
        "从迷雾森林最东边的路口进入荒野，再一路向东，就能看到帝国的城门。")
      .Choice("我会派人去看看的。", Advance);
}

// The talk of stage 33, whose answer sends the player on to the great cemetery.
void TellOfTheFourWorlds() {
  Speak(kKongYue,
        "果然如此！书上说，我们的苍龙界域被四个世界环绕着。世界彼此靠近时，"
        "界壁上会裂开缝隙，而月亮就是望向对面的窗口——那轮血月，正是恶魔世界的颜色。\n"
        "裂隙本该自行愈合，恶魔却想用这种晶体把它撑成一条稳定的世界通道。"
        "到那时，过来的就是整支大军了。\n"
        "我照着书赶制了几台时空干扰器，已经派人送往大泽部族、兽王部族和御风山脉。"
        "只有去大墓地的路被一头强大的怪物堵住了，就在无尽平原的最东边，"
        "这一台只能拜托您了。")
      .Choice("好的，我这就去。", Advance);
}

}  // namespace

// The main story goes first: the tower quest is looked at when the stage is neither 0 nor 2. At
// main stage 5 with the tower quest at 2, he speaks of the tower.
void Philip() {
  if (Stage() == 0) {
    WelcomeHome();
  } else if (Stage() == 2) {
    Speak(kPhilip,
          "酒馆又亮起灯了，大家总算有了些盼头。\n"
          "还有一件事：您不在的时候，学者孔岳先生来找过您，说有非常重要的发现。"
          "我已经把他请到议事厅了，您去问问他吧。")
        .Choice("就这样做吧。", Advance);
  } else if (RunningStage(ids::kTowerQuest) == 2) {
    // Next gives the action for a side quest, where Advance serves the main story; the main stage
    // stays as it is.
    Speak(kPhilip,
          "铭文塔的基础功能已经修好了，可惜我们的铭文师没能熬过血月那一夜。\n"
          "听说有一位铭文师寄居在龙腾帝国北郊的御宠村。从守望农场往东就是北郊，"
          "您不妨去试试，看他愿不愿意来庄园。")
        .Choice("我去看看。", Next(ids::kTowerQuest));
  } else {
    Greet(kPhilip);
  }
}

void KongYue() {
  // The cases are the stages at which he has something to say. In between, as at 4 while the
  // samples are being gathered, he falls to the default greeting.
  switch (RunningStage(ids::kMainStory)) {
    case 3:
      Speak(kKongYue,
            "庄园主大人，我观察了好几天：凡是被红色月光照过的野兽，都变得更凶残、更强壮，"
            "有些甚至发生了变异。这绝不是寻常的天象。\n"
            "我需要样本。迷雾森林里的迷雾狼变化最明显，能请您带一些它们的尸体回来吗？"
            "出发前，记得在冒险大厅把追随者编入队伍。")
          .Choice("我会派人收集一些的。", Advance);
      break;
    case 5:
      Speak(kKongYue,
            "这么快就收集齐了？太感谢了，我马上开始研究。\n"
            "对了，附近的幸存者听说您回来了，都聚到了议事厅。他们吓坏了，"
            "您去和他们说说话吧。")
          .Choice("好的。", Advance);
      break;
    case 7:
      // The choice has no action, so talking to him doesn't end stage 7; something else has to.
      Speak(kKongYue, "请稍等一下，我会尽快对迷雾狼的尸体进行研究的。").Choice("好的。");
      break;
    case 8:
      Speak(kKongYue,
            "有结果了。迷雾狼的血肉里残留着一股陌生的力量，它不属于任何一种已知的元素，"
            "倒和古籍里记载的异界气息十分相似。\n"
            "恐怕那轮<color=red>血月</color>，根本就不是我们这个世界的东西。")
          .Turn("我需要做点什么吗？", SendForTheEmpire);
      break;
    case 28:
      Speak(kKongYue,
            "你好，庄园主大人。帝国那边传来消息说帝国的城门已经开放了，去帝国看看有什么情况吧。")
          .Choice("好的，我这就去。", Advance);
      break;
    case 31:
      Speak(kKongYue,
            "这是魔将身上的？您看这些纹路，它不是天然的晶体，倒像是某种传送装置的碎片。\n"
            "我不敢妄下结论，得查一查时间之神留下的《高维时空理论》。"
            "帝国西北的图书馆里应该有一本，能请您替我借来吗？")
          .Choice("好的，我这就去。", Advance);
      break;
    case 33:
      TellOfTheFourWorlds();
      break;
    default:
      Greet(kKongYue);
  }
}

void AiLin() {
  // The choice below advances past stage 6, which is what keeps her from joining a second time; at
  // other stages she greets.
  if (Stage() != 6) return Greet(kAiLin);
  Speak(kAiLin,
        "可怜的人们啊，愿圣光保佑你们。\n"
        "庄园主大人，我是一位牧师，可以帮您治疗受伤的追随者，如果您有需要，请让我加入您。")
      .Choice("欢迎你的加入。", [] {
        Join(companions::kAiLin);
        Advance();
      });
}

void Hasa() {
  // The same stage at which Event2 shows the envoy, whose answer there moves nothing; the story
  // goes on from this talk.
  if (Stage() != 19) return Greet(kHasa);
  Speak(kHasa,
        "庄园主大人，兽王部族危在旦夕！血月在凶兽山脉深处撕开了一道裂隙，"
        "恶魔日夜不停地往外涌，我们的勇士快要顶不住了。\n"
        "帝国自顾不暇，大泽和鳄鱼两族又抽不出人手，我只能来求您了。"
        "从荒野南下到西郊，再往西就是凶兽山脉，酋长在那里等您。")
      .Choice("我会召集人受前去帮忙的。", Advance);
}

// Picks a greeting anew at each talk and touches no story state. The array takes its length from
// the list, so a line can be added without changing a count.
void Masses() {
  constexpr std::array kGreetings{
      "您好，庄园主大人。", "感谢您，庄园主大人。", "真不敢相信居然活下来了，真实谢天谢地。",
      "庄园主大人，乐意为您效劳。", "我就知道庄园主大人不会抛弃我们的。"};
  Speak(kSurvivor, engine::RandomEntry(kGreetings)).Choice("再见");
}

}  // namespace story
