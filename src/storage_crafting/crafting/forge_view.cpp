/*
 * Draws the forge and turns touches into button numbers, keeping no copy of the run. OnAttach
 * builds the tree of nodes, and Show fills it from a ForgeRun, finding many nodes by name, so a
 * renamed node has to be renamed in both places. Between turns ShowBar moves the needle alone.
 * Marks and sparks are short-lived nodes that remove themselves through Fade, while tips are
 * stacked above the workpiece by NewTip.
 */
#include "storage_crafting/crafting/forge_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ui/tips.h"
#include "engine/engine.h"
#include "storage_crafting/crafting/crafted_piece.h"

namespace storage {
namespace {

using engine::Color;
using engine::Node;
using engine::Text;
using engine::Vec2;

constexpr Vec2 kTrackSize{920, 84};
constexpr float kThermometerHeight = 800;
constexpr Vec2 kWorkpiece{0, 70};
constexpr float kTipPitch = 60;
/// More would be pushed up into the texts above the workpiece.
constexpr int kMostTips = 2;

struct StageLook {
  const char* name;
  const char* tool;
  Color light;
  const char* advice;
};
constexpr std::array<StageLook, 4> kStageLooks{{
    {"升温", "Forge/Furnace", ui::kHeat,
     "指针进入亮区时按下，越靠近正中越好，错过会降低品质。\n先用小火稳住炉温，再用猛火烧热。"},
    {"锻造", "Forge/Anvil", ui::kGauge,
     "按钮每次都会换位，认准“精妙”与“稳重”。\n温度低于100便无法继续锻打。"},
    {"淬炼", "Forge/Quench", ui::kMana, "温度贴近标记时淬火，品质大增。\n引雷一旦失手，前功尽弃。"},
    {"开刃", "Forge/Grind", ui::kShield, "品质高于200时，细磨胜过粗磨。\n随时可以完成打造。"},
}};

// A line break in a label is more than layout: Show reads it as the sign of an action that ends a
// stage and highlights the button.
struct ActionLook {
  const char* label;
  const char* effect;
};
/// In the order of ForgeAction.
constexpr std::array<ActionLook, 18> kActionLooks{{
    {"休息", "恢复精神"},
    {"猛火", "提高温度"},
    {"小火", "减缓降温"},
    {"加药", "提高品质"},
    {"开始\n锻造", "下一阶段"},
    {"精妙", "提高品质"},
    {"稳重", "提高等级"},
    {"糟糕", "损伤品质"},
    {"差劲", "损伤等级"},
    {"开始\n淬炼", "下一阶段"},
    {"淬火", "消耗灵力"},
    {"淬火", "消耗灵力"},
    {"引雷", "品质大增"},
    {"注灵", "灵力换等级"},
    {"开始\n开刃", "下一阶段"},
    {"粗磨", "提高品质"},
    {"细磨", "按比例提高"},
    {"打造\n完成", "取得装备"},
}};
// Finish has to stay the last action. A new one put before it stops the build until the table
// grows as well.
static_assert(kActionLooks.size() == static_cast<std::size_t>(ForgeAction::Finish) + 1);

/// Acts when the pointer goes down, where a button waits for it to come up.
class Trigger : public engine::PointerHandler {
 public:
  explicit Trigger(engine::Action action) : action_(std::move(action)) {}
  void OnPointerDown(Vec2) override { action_(); }

 private:
  engine::Action action_;
};

float TrackX(float share) { return (share - 0.5f) * kTrackSize.x; }

void ShowGauge(ui::Bar& bar, int value) {
  bar.Set(static_cast<float>(value) / ForgeRun::kFull);
  bar.SetText(fmt::format("{0} / {1}", value, ForgeRun::kFull));
}

/// Lets a node drift and fade away.
engine::Routine Fade(Node& node, float seconds, Vec2 velocity) {
  auto& group = node.Add<engine::CanvasGroup>();
  while (group.alpha > 0) {
    co_await engine::NextFrame{};
    group.alpha -= engine::FrameTime() / seconds;
    node.position += velocity * engine::FrameTime();
  }
  // The routine is started on this same node, so nothing may touch the node or its group after
  // this.
  node.Destroy();
}

void StrikeSparks(Node& hearth, int count) {
  for (int i = 0; i < count; ++i) {
    // Spreads the sparks evenly round the circle: with 8 they lie 45 degrees apart. Gold and hot
    // ones alternate, and the gold ones fly faster.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
    const Vec2 way{std::cos(angle), std::sin(angle)};
    Node& spark = hearth.AddChild("Spark", engine::Rect::Around(kWorkpiece + way * 110, {}));
    spark.Add<engine::Mesh>().AddLine({}, way * 46, 7, i % 2 ? ui::kHeat : ui::kGold);
    spark.Start(Fade(spark, 0.35f, way * (i % 2 ? 330 : 480)));
  }
}

}  // namespace

std::string StageName(ForgeStage stage) {
  return kStageLooks.at(static_cast<std::size_t>(stage)).name;
}

// The other public methods use the pointers set here, so the view must be attached before any of
// them is called.
void ForgeView::OnAttach() {
  panel_ = &ui::AddWindow(node(), ui::kStage.Inset(20), "打造");
  BuildStages(*panel_);
  BuildHearth(*panel_);
  BuildThermometer(*panel_);
  BuildGauges(*panel_);
  BuildTrack(*panel_);
  BuildButtons(*panel_);
}

void ForgeView::BuildStages(Node& panel) {
  // Four columns with centres at -366, -122, 122 and 366, each 228 wide with a gap of 16.
  // BuildButtons uses the same ones, so the buttons line up with the stages.
  float x = -366;
  for (std::size_t i = 0; i < stages_.size(); ++i, x += 244) {
    stages_[i] = &ui::AddBox(panel, fmt::format("Stage{}", i), {x, 705, 228, 72}, ui::kWell);
    ui::AddLabel(stages_[i]->node(), "Name", {0, 0, 200, 60}, kStageLooks[i].name);
  }
}

void ForgeView::BuildHearth(Node& panel) {
  hearth_ = &ui::AddBox(panel, "Hearth", {-85, 243, 790, kThermometerHeight}, ui::kWell).node();
  ui::AddLabel(*hearth_, "StageText", {0, 345, 700, 60}, {}, ui::kHeading);
  ui::AddImage(*hearth_, "Tool", {0, -225, 290, 290});
  ui::AddBox(*hearth_, "Glow", engine::Rect::Around(kWorkpiece, {290, 290}), ui::kMedallion);
  ui::AddImage(*hearth_, "ItemImage", engine::Rect::Around(kWorkpiece, {200, 200}));
  const auto add_figure = [this](const char* name, float x, float y, const ui::TextStyle& style) {
    ui::AddLabel(*hearth_, name, {x, y, 240, 56}, {}, style);
  };
  add_figure("LevelText", -268, -90, ui::kHeading);
  add_figure("Slots", -268, -140, ui::kNote);
  add_figure("PinZhiText", 268, -90, ui::kHeading);
  ui::AddLabel(*hearth_, "Best", {268, -140, 240, 56}, fmt::format("{}为极品", kTopCraftQuality),
               ui::kNote);
  add_figure("WenDuText", 258, -290, ui::kBody);
  add_figure("WenDuDownText", 258, -345, ui::kSmall);
  hearth_->AddChild("Tips", engine::Rect::Around(kWorkpiece, {}));
  Node& banner = ui::AddBox(*hearth_, "Banner", hearth_->LocalRect(), ui::kScrim).node();
  banner.Get<engine::Box>()->style.radius = ui::kWell.radius;
  ui::AddLabel(banner, "PanleText", {0, -190, 760, 400}, {}, ui::kDisplay.Sized(130));
}

void ForgeView::BuildThermometer(Node& panel) {
  Node& slider = panel.AddChild("WenDuSlider", {362, 243, 52, kThermometerHeight});
  Node& back = ui::AddBox(slider, "Background", slider.LocalRect(), ui::kWell).node();
  ui::AddBox(back, "Fill", back.LocalRect().Inset(4), {}).fill.direction =
      engine::Fill::Direction::kVertical;
  // 800 * 20 / 1000 = 16, so the box reaches 16 up and down from the target and frames the
  // temperatures at which a quench gives quality.
  const float tolerance = kThermometerHeight * ForgeRun::kQuenchTolerance / ForgeRun::kHottest;
  Node& best = ui::AddBox(back, "Best", {0, 0, 72, 2 * tolerance},
                          {engine::kClear, engine::kClear, ui::kGold, 4, 6})
                   .node();
  ui::AddLabel(best, "Target", {88, 0, 96, 80}, {}, ui::kOverlay.In(ui::kGold));
}

void ForgeView::BuildGauges(Node& panel) {
  ui::AddLabel(panel, "HpName", {-430, -215, 100, 50}, "体力", ui::kSmall);
  ui::AddBar(panel, "HpSlider", {-198, -215, 360, 46}, ui::kHealth);
  ui::AddLabel(panel, "MpName", {62, -215, 100, 50}, "精神", ui::kSmall);
  ui::AddBar(panel, "MpSlider", {294, -215, 360, 46}, ui::kMana);
  ui::AddLabel(panel, "Advice", {0, -318, 940, 110}, {}, ui::kNote.Sized(32));
}

void ForgeView::BuildTrack(Node& panel) {
  track_ = &panel.AddChild("ActionSlider", engine::Rect::Around({0, -475}, kTrackSize));
  const engine::Rect rect = track_->LocalRect();
  ui::AddBox(*track_, "Frame", rect.Inset(-8), {ui::kNight, ui::kNight, ui::kTrim, 3, 12});
  band_ = &track_->AddChild("PB", rect).Add<ProgreBssar>();
  band_->color = ui::kLine;
  // This width and those of the two boxes below come from the constants that Hit and Perfect test,
  // so what the player sees is what counts. On a track 920 wide the zone takes 184 and its perfect
  // part 36.8.
  band_->Size = ForgeRun::kBandHalfWidth;
  Node& zone = ui::AddBox(*track_, "Zone", {0, 0, 2 * ForgeRun::kBandHalfWidth * rect.w, rect.h},
                          {engine::kClear, engine::kClear, ui::kGood, 4, 4})
                   .node();
  ui::AddBox(zone, "Perfect", {0, 0, 2 * ForgeRun::kPerfectHalfWidth * rect.w, rect.h},
             {engine::kClear, engine::kClear, ui::kGauge, 4, 2});
  needle_ = &ui::AddBox(*track_, "Needle", {0, 0, 12, rect.h + 24},
                        {ui::kHeat, ui::kHeat, ui::kNight, 2, 4})
                 .node();
  const float tip = rect.top() + 4;
  needle_->Add<engine::Mesh>().vertices = {
      {{-22, tip + 34}, ui::kGauge}, {{22, tip + 34}, ui::kGauge}, {{0, tip}, ui::kHeat}};
}

void ForgeView::BuildButtons(Node& panel) {
  Node& row = panel.AddChild("WorksBTN", {0, -690, 960, 220});
  float x = -366;
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i, x += 244) {
    engine::Button& button = ui::AddButton(row, fmt::format("Action{}", i), {x, 0, 228, 210}, {});
    // The run's feedback names the sound of a press, so the button's own would come on top of it.
    button.sound.clear();
    button.node().At<Text>("Content").style.size = 58;
    // on_press is read at the moment of the press, so it may be set after attaching, but not later
    // than the first press: calling an empty std::function throws.
    button.node().Add<Trigger>([this, i] { on_press(i); });
    ui::AddLabel(button.node(), "Effect", {0, -138, 228, 44}, {}, ui::kNote);
    buttons_[i] = &button;
  }
}

void ForgeView::SetProduct(std::string name, std::string_view sprite) {
  panel_->At<Text>("Title").text = std::move(name);
  hearth_->At<engine::Image>("ItemImage").SetSprite(sprite);
}

// Rewrites every figure from the run, so it can be repeated freely and is needed after each turn,
// when actions, band and bar may all have changed.
void ForgeView::Show(const ForgeRun& run) {
  ShowStage(run);
  ShowHeat(run);
  hearth_->At<Text>("LevelText").text = fmt::format("等级：{0}", run.Level);
  hearth_->At<Text>("Slots").text = fmt::format("附魔槽：{0}", DustSlots(run.Level));
  hearth_->At<Text>("PinZhiText").text = fmt::format("品质：{0}", run.PinZhi);
  ShowGauge(panel_->At<ui::Bar>("HpSlider"), run.HpNow);
  ShowGauge(panel_->At<ui::Bar>("MpSlider"), run.MpNow);
  band_->MoveTo(run.band);
  track_->At("Zone").position.x = TrackX(run.band);
  ShowBar(run.bar);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ActionLook& look = kActionLooks.at(static_cast<std::size_t>(run.actions[i]));
    ui::SetLabel(*buttons_[i], look.label);
    // The labels of two lines are those that end a stage.
    const bool leads_on = std::string_view(look.label).find('\n') != std::string_view::npos;
    ui::SetEmphasis(*buttons_[i], leads_on ? ui::Emphasis::kPrimary : ui::Emphasis::kNormal);
    buttons_[i]->node().At<Text>("Effect").text = look.effect;
  }
}

void ForgeView::ShowStage(const ForgeRun& run) {
  const auto current = static_cast<std::size_t>(run.Stage);
  const StageLook& look = kStageLooks.at(current);
  for (std::size_t i = 0; i < stages_.size(); ++i) {
    stages_[i]->style = i == current ? ui::kCardChosen : ui::kWell;
    const Color other = i < current ? ui::kGood : ui::kInkDim;
    stages_[i]->node().At<Text>("Name").style.color = i == current ? ui::kGold : other;
  }
  hearth_->Get<engine::Box>()->style.bottom = look.light.Shaded(0.38f);
  hearth_->At<engine::Image>("Tool").SetSprite(look.tool);
  // Resting can go on after the last action, which takes the count below 0; the player then sees
  // 0.
  hearth_->At<Text>("StageText").text =
      fmt::format("{0} 还剩{1}次", look.name, std::max(run.StageNumber, 0));
  panel_->At<Text>("Advice").text = look.advice;
}

void ForgeView::ShowHeat(const ForgeRun& run) {
  // The coldest, 20, gives 0.02 and the hottest gives 1. The same share sets the height of the
  // fill, its colour from blue to red, the glow and the tint of the item.
  const float heat = static_cast<float>(run.WenDu) / ForgeRun::kHottest;
  auto& fill = panel_->At<engine::Box>("WenDuSlider/Background/Fill");
  fill.style = ui::Flat({heat, 0.5f - 0.5f * heat, 1 - heat}, 14);
  fill.fill.amount = heat;
  Node& best = panel_->At("WenDuSlider/Background/Best");
  // Measured from the middle of the scale: a target of 700 lies (0.7 - 0.5) * 800 = 160 above it.
  best.position.y =
      (static_cast<float>(run.target) / ForgeRun::kHottest - 0.5f) * kThermometerHeight;
  best.At<Text>("Target").text = fmt::format("淬火\n{}", run.target);
  hearth_->At<engine::Box>("Glow").style.bottom = ui::kHeat.Shaded(heat);
  hearth_->At<engine::Image>("ItemImage").color = {1, 1 - 0.35f * heat, 1 - 0.7f * heat};
  hearth_->At<Text>("WenDuText").text = fmt::format("温度：{0}", run.WenDu);
  hearth_->At<Text>("WenDuDownText").text = fmt::format("温降速度：{0}", run.WenDuDown);
}

void ForgeView::ShowBar(float bar) { needle_->position.x = TrackX(bar); }

void ForgeView::SetBanner(std::string text) {
  // Asks for empty() before the move below, which leaves the text unspecified.
  hearth_->At("Banner").SetActive(!text.empty());
  hearth_->At<Text>("Banner/PanleText").text = std::move(text);
}

void ForgeView::NewTip(std::string text) {
  Node& layer = hearth_->At("Tips");
  if (layer.ChildCount() >= kMostTips) layer.Child(0).Destroy();
  float lowest_free = kTipPitch;
  // Goes from the last child to the first, raising them to at least 60 and 120, so that the new
  // tip finds a clear place at the workpiece. A tip that has already floated higher stays where it
  // is.
  for (int i = layer.ChildCount() - 1; i >= 0; --i, lowest_free += kTipPitch) {
    layer.Child(i).position.y = std::max(layer.Child(i).position.y, lowest_free);
  }
  core::kTip.Instantiate(layer).TipSet(std::move(text), 100, 1, 1, 0);
}

// Has to be called before the press is passed to the run: EndTurn puts the bar back to 0 and moves
// the band, which would spoil both the grade and the place of the mark.
void ForgeView::MarkPress(const ForgeRun& run, ForgeAction action) {
  const Color grade = run.Perfect() ? ui::kGauge : run.Hit() ? ui::kGood : ui::kBad;
  Node& mark =
      ui::AddBox(*track_, "Mark", {TrackX(run.bar), 0, 12, kTrackSize.y + 50}, ui::Flat(grade, 6))
          .node();
  mark.Start(Fade(mark, 0.6f, {}));
  // These two can hit the band and still do damage, so they get the mark but no sparks.
  const bool botched = action == ForgeAction::Bad || action == ForgeAction::Poor;
  if (run.Hit() && !botched) StrikeSparks(*hearth_, run.Perfect() ? 20 : 8);
}

}  // namespace storage
