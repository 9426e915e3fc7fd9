/*
 * Builds the manor screen from fixed tables of buildings, bar buttons and counters, then leaves
 * small behaviours on its nodes to keep it current. Each behaviour polls the game in Update, so
 * nothing has to notify the screen of a change. Node names tie the parts together: Daylight and
 * RiftWatch find their nodes by name, as does the loader. The grounds and the buildings have no
 * picture until Daylight's first Update draws them.
 */
#include "app/manor_screen.h"

#include <array>
#include <optional>

#include "app/scenery/buildings.h"
#include "app/scenery/landscape.h"
#include "core/goods.h"
#include "core/manage.h"
#include "core/quest_line.h"
#include "core/ui/tooltip.h"
#include "core/ui/widgets.h"
#include "engine/utf8.h"
#include "manor/manor.h"

namespace app {
namespace {

using core::Resource;
using engine::Node;
using engine::Rect;
using engine::Vec2;
using Handler = engine::Action SceneButtons::*;

// The name is the node's name and also picks the emblem under "Manor/", so a rename must reach the
// asset and the lookups by name as well.
struct Site {
  const char* name;
  const char* label;
  // A pointer to member, so that the table can be constexpr while the actions come with the
  // SceneButtons passed at run time.
  Handler handler;
  void (*draw)(Drawing&);
  Vec2 foot;  ///< The middle of its threshold.
  // The drawing's width and its height above the foot; the room for the shadow and the plate comes
  // on top of it.
  Vec2 size = {250, 214};
};

// From the back to the front.
// clang-format off
constexpr auto kSites = std::to_array<Site>({
    {"Manor",            "议事厅",   &SceneButtons::council_hall,   DrawCastle,        {0, 250}, {440, 500}},
    {"Adventure",        "冒险大厅", &SceneButtons::adventure_hall, DrawAdventureHall, {-375, 170}, {290, 280}},
    {"Inscription",      "铭文塔",   &SceneButtons::inscription,    DrawMageTower,     {385, 170}, {250, 370}},
    {"Pub",              "酒馆",     &SceneButtons::tavern,         DrawTavern,        {-410, -110}},
    {"RiChang",          "布告栏",   &SceneButtons::notice_board,   DrawNoticeBoard,   {-160, -85}, {220, 200}},
    {"Altar",            "祭坛",     &SceneButtons::altar,          DrawAltar,         {160, -85}, {230, 214}},
    {"Workshop",         "铁匠铺",   &SceneButtons::smithy,         DrawSmithy,        {410, -110}},
    {"Warehouse",        "仓库",     &SceneButtons::warehouse,      DrawBarn,          {-415, -395}},
    {"EquipWarehouse",   "装备库",   &SceneButtons::armoury,        DrawArmoury,       {-175, -370}, {224, 214}},
    {"SPWarehouse",      "首饰库",   &SceneButtons::jewellery,      DrawTreasury,      {175, -370}, {224, 214}},
    {"TailorShop",       "裁缝铺",   &SceneButtons::tailor,         DrawTailor,        {415, -395}},
    {"TanXian",          "探险队伍", &SceneButtons::expedition,     DrawCamp,          {-420, -685}, {230, 214}},
    {"BlackShop",        "黑市",     &SceneButtons::black_market,   DrawBlackMarket,   {-190, -660}, {224, 214}},
    {"RuneWorkshop",     "装备工坊", &SceneButtons::workshop,       DrawWorkshop,      {190, -660}, {224, 214}},
    {"AlienBattlefield", "异界战场", &SceneButtons::rift,           DrawRift,          {420, -685}, {230, 214}},
});
// clang-format on

struct BarButton {
  const char* name;
  const char* label;
  Handler handler;
};
constexpr auto kBarButtons = std::to_array<BarButton>({
    {"Task", "任务", &SceneButtons::quest_log},
    {"Atlas", "图鉴", &SceneButtons::atlas},
    {"Pick", "拾取", &SceneButtons::pickup_rules},
    {"Settings", "设置", &SceneButtons::settings},
});

struct Counter {
  const char* name;
  Resource resource;
};
constexpr auto kCounters = std::to_array<Counter>({{"Glod", Resource::Gold},
                                                   {"Wood", Resource::Wood},
                                                   {"Iron", Resource::Iron},
                                                   {"Exp", Resource::Spirit},
                                                   {"MingWang", Resource::Fame}});

constexpr float kPlateHeight = 54;
/// Room under a building's foot for its shadow and its steps.
constexpr float kFootRoom = 24;
constexpr Rect kResourceBar{0, 808, 1044, 68};
// Spans y from -806 to -752, which leaves 4 units above the bottom bar's top edge at -810.
constexpr Rect kReminder{0, -779, 1044, 54};
constexpr Rect kBottomBar{0, -885, 1080, 150};

/// What of a building's drawing shows, around its foot.
Rect ViewOf(const Site& site) {
  // The default size of 250 by 214 gives x from -125 to 125 and y from -24 to 214.
  return Rect::FromEdges(-site.size.x / 2, -kFootRoom, site.size.x / 2, site.size.y);
}

/// The centre of slot `index` when `count` equal ones share a bar.
float SlotX(const Rect& bar, std::size_t index, std::size_t count) {
  // Four slots on a bar 1080 wide are centred at -405, -135, 135 and 405; the first is 1080 * (0.5
  // / 4 - 0.5).
  return bar.w * ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f);
}

/// Draws the grounds and the buildings anew whenever the time of day changes.
class Daylight : public engine::Behaviour {
 public:
  void Update(float) override {
    const core::TimeSlot now = core::TimeSlotAt(core::Game().MapHour);
    // An empty drawn_ equals no time slot, so the first Update draws. Later ones redraw only on a
    // change, which spares repainting every building each frame.
    if (now == drawn_) return;
    drawn_ = now;
    node().At<engine::Image>("Grounds").SetIllustration(GroundsPicture(now));
    for (const Site& site : kSites) {
      Drawing drawing(ViewOf(site), AmbientLight(now));
      site.draw(drawing);
      Node& building = node().At("ManorBTN").At(site.name);
      building.At<engine::Image>("Picture").SetIllustration(drawing.Finish());
    }
  }

 private:
  std::optional<core::TimeSlot> drawn_;
};

/// Reveals the gate to the other world when a passage first opens.
class RiftWatch : public engine::Behaviour {
 public:
  void Update(float) override {
    // This only ever shows the gate, which stays when the byte returns to 0. The loader is what
    // hides it at the start.
    if (core::Game().LargeBattleByte != 0) node().At("AlienBattlefield").SetActive(true);
  }
};

/// Marks the council hall while someone waits there.
class VisitorWatch : public engine::Behaviour {
 public:
  void OnAttach() override {
    mark_ =
        &ui::AddBox(node(), "Waiting", {0, 40, 170, 56}, ui::Flat(ui::kGold, ui::kRound)).node();
    ui::AddLabel(*mark_, "Text", mark_->LocalRect(), "有访客！", ui::kSmall.In(ui::kInkDark));
  }
  void Update(float) override { mark_->SetActive(manor::HasVisitors()); }

 private:
  Node* mark_ = nullptr;
};

/// Keeps its node's text equal to the amount of a resource.
class Amount : public engine::Behaviour {
 public:
  explicit Amount(Resource resource) : resource_(resource) {}
  void Update(float) override {
    // Expects an engine::Text on the same node, which is why AddResourceBar attaches this to a
    // label.
    node().Get<engine::Text>()->text = core::XianShiHuoBi(core::GoodsOf(resource_).held);
  }

 private:
  Resource resource_;
};

/// Shows the next step of the oldest quest in progress.
class QuestReminder : public engine::Behaviour {
 public:
  void OnAttach() override {
    Node& plate = ui::AddBox(node(), "Plate", kReminder, ui::kPill).node();
    text_ = &ui::AddLabel(plate, "Text", {0, 0, kReminder.w - 50, kReminder.h}, {}, ui::kSmall);
  }

  void Update(float) override {
    const std::vector<core::SoloTask*>& quests = core::Game().YiJieShouTask;
    // Child 0 is the plate, the first child that OnAttach gives to a node that BuildManorScreen
    // leaves empty.
    node().Child(0).SetActive(!quests.empty());
    if (quests.empty()) return;
    std::string line = core::QuestLine(*quests.front());
    // Compared with the full line, not with the shown text, which may have been shortened below.
    // This also spares measuring the text while nothing changes.
    if (line == line_) return;
    text_->text = line_ = std::move(line);
    // A line that wraps beyond the plate's 54 units is replaced by the stage's name and a hint to
    // look in the quest log.
    if (text_->PreferredSize().y > kReminder.h) {
      text_->text =
          engine::Colored(quests.front()->Stage().StageName, ui::kGold) + "　详见【任务】";
    }
  }

 private:
  engine::Text* text_ = nullptr;
  std::string line_;
};

void AddBuilding(Node& parent, const Site& site, engine::Action action) {
  Node& building = parent.AddChild(site.name);
  building.size = site.size + Vec2{0, kPlateHeight};
  // Puts the pivot on the threshold: at the default size the node is 268 high and 54 / 268 of that
  // lies below the pivot, so placing the node at the foot lines up the drawing above it and the
  // plate beneath.
  building.pivot = {0.5f, kPlateHeight / building.size.y};
  building.position = site.foot;
  ui::MakeButton(building, std::move(action));
  ui::AddImage(building, "Picture", ViewOf(site));

  const ui::TextStyle style = ui::kBody.Sized(32);
  // Counts characters, not bytes, and takes each to be as wide as the font size, which suits
  // full-width Chinese: three characters give 96, and so a plate 180 wide.
  const float text_width = style.size * static_cast<float>(engine::DecodeUtf8(site.label).size());
  const Rect place{0, -kPlateHeight / 2 - 4, text_width + 84, kPlateHeight};
  Node& plate = ui::AddBox(building, "Plate", place, ui::kPill).node();
  // Stands left of the text, which is moved 19 to the right to make room: for a text 96 wide the
  // emblem's centre is at -54.
  ui::AddImage(plate, "Emblem", {-text_width / 2 - 6, 0, 38, 38},
               std::string("Manor/") + site.name);
  ui::AddLabel(plate, "Text", {19, 0, 0, 0}, site.label, style);
}

void AddResourceBar(Node& canvas) {
  Node& bar = ui::AddBox(canvas, "ManorData", kResourceBar, ui::kPill).node();
  for (std::size_t index = 0; index < kCounters.size(); ++index) {
    const Counter& counter = kCounters[index];
    const core::Goods goods = core::GoodsOf(counter.resource);
    Node& slot =
        bar.AddChild(counter.name, {SlotX(kResourceBar, index, kCounters.size()), 0, 204, 90});
    slot.Add<core::MiaoShu>(engine::Colored(goods.name, ui::kGold) + "\n" + goods.description);
    ui::AddImage(slot, "Image", {-56, 0, 50, 50}, goods.sprite);
    ui::AddLabel(slot, "Text", {40, 0, 128, 50}, "0", ui::kBody.Sized(34), ui::Align::kLeft)
        .node()
        .Add<Amount>(counter.resource);
  }
}

void AddBottomBar(Node& canvas, const SceneButtons& buttons) {
  Node& bar = ui::AddPanel(canvas, "MainBTN", kBottomBar, ui::kStrip);
  ui::AddBox(bar, "Rule", {0, kBottomBar.h / 2 - 2, kBottomBar.w, 4}, ui::Flat(ui::kTrim));
  for (std::size_t index = 0; index < kBarButtons.size(); ++index) {
    const BarButton& button = kBarButtons[index];
    const Rect place{SlotX(kBottomBar, index, kBarButtons.size()), -2, 240, 124};
    ui::AddIconButton(bar, button.name, place, std::string("Manor/") + button.name, button.label,
                      buttons.*button.handler);
  }
}

}  // namespace

void BuildManorScreen(Node& canvas, const SceneButtons& buttons) {
  canvas.Add<engine::PointerBlocker>();
  // Added before the buildings so that it lies behind them.
  ui::AddImage(canvas, "Grounds", engine::kCanvas);
  Node& buildings = canvas.AddChild("ManorBTN");
  for (const Site& site : kSites) AddBuilding(buildings, site, buttons.*site.handler);
  buildings.Add<RiftWatch>();
  buildings.At("Manor").Add<VisitorWatch>();
  AddResourceBar(canvas);
  canvas.AddChild("Reminder").Add<QuestReminder>();
  AddBottomBar(canvas, buttons);
  // Sits on the canvas because it looks up both Grounds and ManorBTN beneath it.
  canvas.Add<Daylight>();
}

}  // namespace app
