#include "field/objects/marker_look.h"

#include <array>
#include <vector>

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

constexpr float kPlateHeight = 40;
constexpr float kPlatePadding = 24;
/// How far a plate reaches under its disc.
constexpr float kTuck = 20;
/// The least room between two plates.
constexpr float kPlateGap = 4;
/// Sideways shifts that still leave a plate with its own disc, tried in this order.
constexpr std::array kShifts{0.0f, -30.0f, 30.0f, -60.0f, 60.0f};
/// A shortened caption keeps at least this many characters before its ellipsis.
constexpr std::size_t kShortestCaption = 2;

/// What the other markers on the map already cover, in canvas units.
struct Neighbours {
  std::vector<ui::Rect> plates;
  std::vector<ui::Rect> discs;
};

Neighbours NeighboursOf(const engine::Node& marker) {
  Neighbours found;
  if (marker.parent() == nullptr) return found;
  for (const engine::Node* other : marker.parent()->Children()) {
    if (other == &marker) continue;
    if (const engine::Node* plate = other->Find("Look/Plate")) {
      found.plates.push_back(plate->CanvasRect());
    }
    if (const engine::Node* disc = other->Find("Look/Disc")) {
      found.discs.push_back(disc->CanvasRect());
    }
  }
  return found;
}

bool Clear(const ui::Rect& rect, const std::vector<ui::Rect>& taken) {
  const ui::Rect padded = rect.Inset(-kPlateGap / 2);
  for (const ui::Rect& other : taken) {
    if (padded.Overlaps(other)) return false;
  }
  return true;
}

/// Moves a caption to the other side of its disc while the party marker would hide it there.
class ClearOfParty : public engine::Behaviour {
 public:
  explicit ClearOfParty(const ui::Rect& home) : home_(home), away_(home) { away_.y = -home.y; }

  void Update(float /*frame_time*/) override {
    const engine::Node* party = core::Game().PlayerRole;
    const engine::Node* disc = party ? party->Find("Picture/Look/Disc") : nullptr;
    if (disc == nullptr) return;
    const ui::Rect covered = disc->CanvasRect();
    const engine::Transform to_canvas = node().parent()->ToCanvas();
    const bool hidden = to_canvas.Apply(home_).Overlaps(covered);
    const bool away =
        hidden && !to_canvas.Apply(away_).Overlaps(covered) &&
        Clear(to_canvas.Apply(away_), NeighboursOf(*node().parent()->parent()).plates);
    node().Place(away ? away_ : home_);
  }

 private:
  ui::Rect home_;
  ui::Rect away_;
};

/// Puts the caption's plate under its disc, or above it, or a little aside, wherever it covers no
/// other marker's caption (and, if it can, no other disc). Where neighbours crowd it from every
/// side, the caption is shortened until it fits under its disc. Where the party marker stands on
/// it, it moves to the other side of its disc.
void LayOutPlate(engine::Node& layer, engine::Node& plate, engine::Text& caption,
                 const ui::Rect& disc) {
  const Neighbours neighbours = NeighboursOf(*layer.parent());
  const engine::Transform to_canvas = layer.ToCanvas();
  const auto plate_at = [&](float x, float y) {
    return ui::Rect{x, y, caption.PreferredSize().x + kPlatePadding, kPlateHeight};
  };
  const std::array slots{disc.bottom() - kTuck, disc.top() + kTuck};
  for (const bool mind_discs : {true, false}) {
    for (const float y : slots) {
      for (const float x : kShifts) {
        const ui::Rect rect = to_canvas.Apply(plate_at(x, y));
        if (Clear(rect, neighbours.plates) && (!mind_discs || Clear(rect, neighbours.discs))) {
          plate.Place(plate_at(x, y));
          plate.Add<ClearOfParty>(plate_at(x, y));
          return;
        }
      }
    }
  }
  const std::string whole = caption.text;
  caption.text = ui::CutShort(
      whole,
      [&](const std::string& markup) {
        caption.text = markup;
        return Clear(to_canvas.Apply(plate_at(0, slots[0])), neighbours.plates);
      },
      kShortestCaption);
  plate.Place(plate_at(0, slots[0]));
  plate.Add<ClearOfParty>(plate_at(0, slots[0]));
}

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
  engine::Text& caption = ui::AddLabel(plate, "Caption", {}, look.caption, ui::kOverlay);
  LayOutPlate(layer, plate, caption, disc);
}

std::string EventCaption(int event_id) {
  return std::string(engine::InRange(kEventCaptions, event_id) ? kEventCaptions[event_id] : "事件");
}

}  // namespace field
