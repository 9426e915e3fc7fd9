#include "field/objects/marker_look.h"

#include <array>

#include "core/manage.h"
#include "core/ui/widgets.h"
#include "engine/numeric.h"

namespace field {
namespace {

constexpr std::array<std::string_view, 31> kEventCaptions{
    "荒野路口",   "帝国城门",   "大泽部族", "鳄鱼部族",     "卡利亚",       "晕倒的矮人",
    "训练树人",   "兽王部族",   "前线营地", "凯尔丹尼",     "帝国图书馆",   "帝国铭文塔",
    "西郊酒馆",   "受伤的骑士", "恶魔巢穴", "帝国军需官",   "异界祭坛",     "深渊军需官",
    "大墓地路口", "帝国王宫",   "御风之巅", "守墓人部族",   "守墓人",       "裂隙突袭战",
    "火神部族",   "装备进阶台", "火神熔炉", "怒焰山脉路口", "幽魂之地路口", "传送者",
    "青石阿木"};

}  // namespace

engine::Node& AddCanvasLayer(engine::Node& world_node) {
  engine::Node& layer = world_node.AddChild("Look");
  layer.SetScale(1 / core::Game().World->scale.x);
  return layer;
}

void AddMarkerLook(engine::Node& world_node, const MarkerLook& look) {
  engine::Node& layer = AddCanvasLayer(world_node);
  const ui::Rect disc{0, 0, look.diameter, look.diameter};
  ui::AddBox(layer, "Disc", disc, {ui::kPanel.top, ui::kNight, look.ring, 5, ui::kRound});
  ui::AddImage(layer, "Image", disc.Inset(look.diameter * 0.15f), look.sprite).color = look.tint;
  engine::Node& plate =
      ui::AddBox(layer, "Plate", {}, ui::Flat(ui::kNight.WithAlpha(0.72f), ui::kRound)).node();
  const engine::Text& caption = ui::AddLabel(plate, "Caption", {}, look.caption, ui::kOverlay);
  plate.Place({0, disc.bottom() - 20, caption.PreferredSize().x + 24, 40});
}

std::string EventCaption(int event_id) {
  return std::string(engine::InRange(kEventCaptions, event_id) ? kEventCaptions[event_id] : "事件");
}

}  // namespace field
