/*
 * Floats texts as child nodes of this layer and paints sparks straight from a list. Float picks
 * the wording for a cue and hands it to FloatName or FloatNumber, which look among the children
 * for texts in the way before adding a new one. Update ages the sparks and Paint draws them.
 * Points of the canvas are used directly as child positions, so the layer's origin must be that of
 * the canvas.
 */
#include "battle/screen/effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/manage.h"
#include "core/ui/theme.h"
#include "core/ui/tips.h"
#include "engine/painter.h"

namespace battle {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kRiseSpeed = 100;
constexpr float kFloatSeconds = 1;
constexpr float kNameSeconds = 0.7f;
constexpr float kSparkSeconds = 0.2f;
constexpr int kSparkTrail = 4;

/// Where a number may start, around the portrait's middle. All texts rise at one speed, so one that
/// starts clear of the others stays clear of them.
constexpr std::array<Vec2, 8> kNumberPlaces{
    {{0, 0}, {0, -48}, {-112, -24}, {112, -24}, {-112, -72}, {112, -72}, {0, -96}, {0, -144}}};
// Two texts collide only when they are closer than this both ways. The places above differ by at
// least 112 across or 48 down, so all eight can be taken at once.
constexpr Vec2 kRoomPerText{110, 44};

/// The text that is in the way of a new one at `place`, or null.
Node* TextAt(const Node& layer, Vec2 place) {
  // Compares with where each text has risen to by now, so a place frees itself as its text climbs
  // away.
  for (int index = 0; index < layer.ChildCount(); ++index) {
    const Vec2 apart = layer.Child(index).position - place;
    if (std::abs(apart.x) < kRoomPerText.x && std::abs(apart.y) < kRoomPerText.y) {
      return &layer.Child(index);
    }
  }
  return nullptr;
}

/// Backs a floating text, so that it reads well over a portrait. It measures the text only when it
/// is painted.
class Plate : public engine::Component {
 public:
  Plate(const engine::Text& text, const ui::Color& color) : text_(text), color_(color) {}
  void Paint(engine::Painter& painter) const override {
    const ui::Rect ink = text_.InkRect();
    // The height follows the text's style size rather than its ink, so plates of equal text size
    // are equally tall whatever the letters.
    painter.Draw(engine::DrawBox{{ink.x, ink.y, ink.w + 24, text_.style.size + 4},
                                 ui::Flat(color_, ui::kRound)});
  }

 private:
  const engine::Text& text_;
  ui::Color color_;
};

core::Tip& AddText(Node& layer, std::string text, Vec2 place, float size, float seconds,
                   int speed = kRiseSpeed) {
  core::Tip& tip = core::kTip.Instantiate(layer);
  tip.TipSet(std::move(text), speed, size, seconds, 0);
  tip.node().position = place;
  return tip;
}

}  // namespace

void Effects::Float(const Cue& cue, Vec2 from, float name_lift, int name_rise) {
  const auto number = [&](std::string_view color, char sign, float size) {
    // An amount of zero or less floats nothing.
    if (cue.number <= 0) return;
    FloatNumber(fmt::format("<color={}>{}{}</color>", color, sign, core::XianShiHuoBi(cue.number)),
                from, size);
  };
  switch (cue.kind) {
    case Cue::Kind::Skill:
      FloatName(fmt::format("<color=black>{0}</color>", cue.name), from + Vec2{0, name_lift},
                name_rise);
      break;
    case Cue::Kind::Miss:
      FloatNumber("未命中", from, 0.8f);
      break;
    case Cue::Kind::Hurt:
      number("red", '-', 1);
      break;
    case Cue::Kind::CriticalHurt:
      number("orange", '-', 1.25f);
      break;
    case Cue::Kind::Heal:
      number("green", '+', 1);
      break;
    case Cue::Kind::Shield:
      number("yellow", '+', 1);
      break;
    // Other kinds have no text; a Mend, for one, shows only as a spark.
    default:
      break;
  }
}

// At a rise of 40 units a second a name climbs 28 in its 0.7 seconds, less than the 44 that would
// clear its place. A repeat in that time therefore still finds it and is dropped, while a text
// with other words is replaced.
void Effects::FloatName(std::string text, Vec2 place, int rise) {
  if (Node* earlier = TextAt(node(), place)) {
    // A skill of many strikes is named once.
    if (earlier->Get<core::Tip>()->Txt->text == text) return;
    earlier->Destroy();
  }
  core::Tip& name = AddText(node(), std::move(text), place, 0.75f, kNameSeconds, rise);
  name.Txt->style.outlined = false;
  name.node().Add<Plate>(*name.Txt, ui::kInk);
}

// Takes the first free place around `from`. With all eight taken it falls back to the middle and
// removes whatever is in the way there, which may be several texts. Destroy must take a child off
// the layer at once, or that loop would not end.
void Effects::FloatNumber(std::string text, Vec2 from, float size) {
  const auto* free = std::ranges::find_if(
      kNumberPlaces, [&](Vec2 offset) { return !TextAt(node(), from + offset); });
  const Vec2 place = from + (free == kNumberPlaces.end() ? kNumberPlaces.front() : *free);
  while (Node* earlier = TextAt(node(), place)) earlier->Destroy();
  core::Tip& number = AddText(node(), std::move(text), place, size, kFloatSeconds);
  number.node().Add<Plate>(*number.Txt, ui::kNight.WithAlpha(0.9f));
}

void Effects::Shoot(Vec2 from, Vec2 to, const engine::Color& color) {
  // A fighter that targets itself gets no spark, as there is no path to fly.
  if (from != to) sparks_.push_back({from, to, color});
}

void Effects::Clear() {
  sparks_.clear();
  node().DestroyChildren();
}

void Effects::Update(float frame_time) {
  // Progress runs from 0 to 1 whatever the distance: a frame of 0.05 seconds adds 0.25.
  for (Spark& spark : sparks_) spark.progress += frame_time / kSparkSeconds;
  // A spark at exactly 1 is kept, and so is painted on its target.
  std::erase_if(sparks_, [](const Spark& spark) { return spark.progress > 1; });
}

void Effects::Paint(engine::Painter& painter) const {
  for (const Spark& spark : sparks_) {
    // Draws the tail first, so that the head lies on top. The last dot, step 3, trails by 0.105 of
    // the path, 16 wide at alpha 0.25; the head is 34 wide and opaque.
    for (int step = kSparkTrail - 1; step >= 0; --step) {
      const auto behind = static_cast<float>(step);
      // Dots that have not set off yet wait at the start.
      const float along = std::max(spark.progress - behind * 0.035f, 0.f);
      const float width = 34 - behind * 6;
      const engine::Color color = spark.color.WithAlpha(1 - behind / kSparkTrail);
      const Vec2 place = spark.from + (spark.to - spark.from) * along;
      painter.Draw(engine::DrawBox{engine::Rect::Around(place, {width, width}),
                                   ui::Flat(color, ui::kRound)});
    }
  }
}

}  // namespace battle
