/*
 * Paints the insides of the hall, the tavern and the altar from simple shapes and hangs them in
 * the building panel. Each furnishing is drawn around an origin of its own, and the room functions
 * put it in place with Inset, which takes an offset and a scale. Later shapes cover earlier ones,
 * so the order of the calls decides what stands in front. The tavern and altar are painted once,
 * while the hall is repainted when the time of day changes.
 */
#include "manor/interiors.h"

#include <optional>

#include "core/manage.h"
#include "core/ui/building_panel.h"
#include "core/ui/drawing.h"
#include "core/ui/sky.h"
#include "core/ui/widgets.h"

namespace manor {
namespace {

using ui::Color;
using ui::Drawing;
using ui::Wash;

constexpr ui::Rect kRoom = core::kHouseContent;
/// Where the back wall meets the floor.
constexpr float kWallFoot = 190;

constexpr Color kPillar = Color::Hex(0x8f97ab);
constexpr Color kCloth = Color::Hex(0xa83a36);
constexpr Color kBanner = Color::Hex(0x35599c);
constexpr Color kGilt = Color::Hex(0xe8bd5a);
constexpr Color kOak = Color::Hex(0xb07d48);
constexpr Color kBeam = Color::Hex(0x54351f);
constexpr Color kFlame = Color::Hex(0xffb347);
constexpr Color kSpirit = Color::Hex(0x7fe3ff);

/// A wall of large stones over a paved floor that fades into the dark.
void DrawRoom(Drawing& drawing, Color wall, Color floor) {
  constexpr int kCourses = 8;
  // Derived from the room's height, so that eight courses fill the wall exactly.
  constexpr float kCourse = (kRoom.top() - kWallFoot) / kCourses;
  constexpr float kStone = 140;
  const Color joint = engine::kBlack.WithAlpha(0.2f);
  // A block is placed by the middle of its lower edge, so this one rises from the wall's foot.
  drawing.Block({0, kWallFoot}, {kRoom.w, kCourses * kCourse}, {wall.Shaded(0.6f), wall});
  for (int course = 0; course < kCourses; ++course) {
    const float y = kWallFoot + kCourse * static_cast<float>(course);
    drawing.Line({{kRoom.left(), y}, {kRoom.right(), y}}, 3, joint);
    // Counts in half stones of 70 units. Even courses run from -6 to 6, with joints at -420, -280
    // and so on; odd ones run from -5 to 5, with joints at -350, -210 and so on. The joints are
    // thus staggered by half a stone.
    for (int half = course % 2 - 6; half <= 6; half += 2) {
      const float x = kStone / 2 * static_cast<float>(half);
      drawing.Line({{x, y}, {x, y + kCourse}}, 3, joint);
    }
  }
  drawing.Block({0, kRoom.bottom()}, {kRoom.w, kWallFoot - kRoom.bottom()}, {floor, ui::kNight});
  for (int seam = -4; seam <= 4; ++seam) {
    // The seams fan out towards the viewer: seam 4 starts at x = 440 on the wall and ends at 440 *
    // 2.6 = 1144, while seam 0 stays upright.
    const float x = 110 * static_cast<float>(seam);
    drawing.Line({{x, kWallFoot}, {x * 2.6f, kRoom.bottom()}}, 3, joint);
  }
  // The gaps widen with the distance from the wall, 50, 80, 120, 170 and 230, which makes the
  // floor recede.
  for (const float depth : {50.f, 130.f, 250.f, 420.f, 650.f}) {
    drawing.Line({{kRoom.left(), kWallFoot - depth}, {kRoom.right(), kWallFoot - depth}}, 3, joint);
  }
}

// The base and the capital come after the shaft and cover its ends: the capital spans 496 to 532,
// the shaft stops at 520.
void DrawPillar(Drawing& drawing) {
  const Wash stone = Wash::Solid(kPillar).Outlined();
  drawing.Block({0, 0}, {62, 520}, stone);
  for (const float x : {-14.f, 14.f}) drawing.Line({{x, 40}, {x, 480}}, 4, kPillar.Shaded(0.62f));
  drawing.Block({0, 0}, {92, 36}, stone);
  drawing.Block({0, 496}, {92, 36}, stone);
}

/// An arched window onto the sky of the time of day.
void DrawWindow(Drawing& drawing, const ui::Sky& sky) {
  const Color lead = kPillar.Shaded(0.4f);
  drawing.Glow({0, 130}, 210, sky.horizon.WithAlpha(sky.starry ? 0.12f : 0.28f));
  // The stone arch is 28 wider than the pane and starts 12 lower, which leaves a frame of 14 at
  // the sides and the top.
  drawing.Arch({0, -12}, {136, 304}, Wash::Solid(kPillar).Outlined());
  drawing.Arch({0, 0}, {108, 278}, Wash(sky.zenith, sky.horizon).Outlined());
  for (const ui::Vec2 star : ui::Points{{-30, 236}, {24, 196}, {-18, 120}, {30, 60}}) {
    if (sky.starry) drawing.Disc(star, 3, Wash(engine::kWhite.WithAlpha(0.8f)).Shining());
  }
  // The bars come last, so that they lie over the sky and the stars.
  drawing.Line({{0, 0}, {0, 276}}, 5, lead);
  for (const float y : {76.f, 152.f, 224.f}) drawing.Line({{-54, y}, {54, y}}, 5, lead);
}

// Hangs down from its origin, whereas the standing furnishings rise from theirs. Placed at 660 in
// the hall, its tip reaches down to 660 - 246 = 414.
void DrawBanner(Drawing& drawing) {
  drawing.Polygon({{-42, 0}, {42, 0}, {42, -200}, {0, -246}, {-42, -200}},
                  Wash::Solid(kBanner).Outlined());
  drawing.Polygon({{0, -70}, {24, -112}, {0, -154}, {-24, -112}}, Wash::Solid(kGilt).Outlined());
  drawing.Line({{-54, 0}, {54, 0}}, 9, kGilt);
}

void DrawThrone(Drawing& drawing) {
  const Wash gilt = Wash::Solid(kGilt).Outlined();
  drawing.Arch({0, 0}, {150, 280}, gilt);
  drawing.Arch({0, 70}, {112, 190}, Wash::Solid(kCloth).Outlined());
  drawing.Polygon({{-36, 276}, {-44, 326}, {-18, 304}, {0, 340}, {18, 304}, {44, 326}, {36, 276}},
                  gilt);
  // The seat spans 48 to 82 and so hides the lower edge of the red back, which begins at 70.
  drawing.Block({0, 48}, {140, 34}, Wash::Solid(kCloth).Outlined());
  for (const float x : {-80.f, 80.f}) {
    drawing.Block({x, 0}, {28, 118}, gilt);
    drawing.Disc({x, 124}, 19, gilt);
  }
}

void DrawBrazier(Drawing& drawing) {
  const Wash iron = Wash::Solid(kPillar.Shaded(0.5f)).Outlined();
  drawing.Glow({0, 130}, 150, kFlame.WithAlpha(0.45f));
  // Both flames precede the iron, because the bowl, from 80 to 112, has to hide their lower ends
  // at 92 and 96.
  drawing.Blob({{-38, 92}, {-34, 150}, {-8, 150}, {4, 232}, {40, 146}, {36, 92}}, {kFlame, kCloth});
  drawing.Blob({{-18, 96}, {2, 176}, {18, 96}}, {engine::kWhite, kFlame});
  drawing.Polygon({{-26, 0}, {26, 0}, {7, 20}, {7, 84}, {-7, 84}, {-7, 20}}, iron);
  drawing.Polygon({{-46, 112}, {46, 112}, {26, 80}, {-26, 80}}, iron);
}

/// Three steps, the top one at the wall's foot plus their height.
void DrawDais(Drawing& drawing, float width) {
  for (const float step : {0.f, 1.f, 2.f}) {
    // With the wall's foot at 190 the steps start at 140, 166 and 192, and the top one ends at
    // 218, which is kWallFoot + 28. What stands on the dais is placed at that height, so a change
    // here must be carried over to the throne and the altar. For a width of 400 the steps are 400,
    // 330 and 260 wide.
    drawing.Block({0, kWallFoot - 50 + 26 * step}, {width - 70 * step, 26},
                  Wash::Solid(kPillar).Outlined());
  }
}

void DrawCrystal(Drawing& drawing) {
  drawing.Glow({0, 130}, 300, kSpirit.WithAlpha(0.5f));
  drawing.Polygon({{0, 0}, {72, 140}, {0, 290}, {-72, 140}}, Wash(kSpirit, kBanner).Outlined());
  // Lightens the left half as a facet, kept a few units inside the body so that the outline stays
  // visible.
  drawing.Polygon({{0, 6}, {0, 284}, {-68, 140}}, engine::kWhite.WithAlpha(0.35f));
  for (const ui::Vec2 mote :
       ui::Points{{-120, 60}, {128, 110}, {-104, 230}, {96, 260}, {150, 20}}) {
    drawing.Glow(mote, 16, engine::kWhite);
  }
}

// Centred one radius above the origin, so that the cask rests on it.
void DrawCask(Drawing& drawing) {
  drawing.Disc({0, 52}, 52, Wash(kPillar.Shaded(0.45f)).Outlined());
  drawing.Disc({0, 52}, 43, Wash::Solid(kOak).Outlined());
  for (const float x : {-16.f, 16.f}) drawing.Line({{x, 14}, {x, 90}}, 3, kBeam);
  drawing.Disc({0, 34}, 8, Wash(kGilt).Outlined());
}

void DrawMug(Drawing& drawing) {
  // The handle starts at x = 14, inside the mug's half width of 17, so the body drawn next covers
  // its ends.
  drawing.Curve({{14, 32}, {36, 32}, {36, 10}, {14, 10}}, 6, kPillar);
  drawing.Block({0, 0}, {34, 40}, Wash::Solid(kGilt).Outlined());
  drawing.Ellipse({0, 42}, {21, 10}, Wash(ui::kInk).Outlined());
}

void DrawBottleShelf(Drawing& drawing) {
  // Six bottles 50 apart run from -125 to 125, centred on the shelf. Another bottle needs a new
  // start.
  float x = -125;
  for (const Color glass : {kCloth, ui::kHealth, kGilt, kBanner, kCloth, kSpirit}) {
    drawing.Block({x, 40}, {11, 24}, Wash(glass).Outlined());
    drawing.Arch({x, 10}, {30, 42}, Wash::Solid(glass).Outlined());
    x += 50;
  }
  // The board is 12 high and drawn last, so it covers the feet of the bottles, which start at 10.
  drawing.Block({0, 0}, {320, 12}, Wash(kOak).Outlined());
}

void DrawHearth(Drawing& drawing) {
  drawing.Block({0, 0}, {140, 280}, Wash::Solid(kPillar.Shaded(0.8f)).Outlined());
  drawing.Block({0, 0}, {210, 160}, Wash::Solid(kPillar).Outlined());
  drawing.Block({0, 160}, {236, 18}, Wash(kOak).Outlined());
  drawing.Arch({0, 0}, {140, 132}, Wash(ui::kNight, kCloth.Shaded(0.6f)).Outlined());
  drawing.Blob({{-48, 6}, {-42, 68}, {-10, 64}, {4, 140}, {50, 60}, {46, 6}}, {kFlame, kCloth});
  drawing.Blob({{-22, 10}, {2, 90}, {22, 10}}, {engine::kWhite, kFlame});
  // The log lies over the feet of both flames.
  drawing.Line({{-46, 10}, {46, 10}}, 14, kBeam);
}

void Hang(engine::Node& content, const Drawing& drawing, const ui::Rect& place = kRoom) {
  // AddHallInterior looks this image up by its name. The drawing should be made for the same
  // rectangle as `place`.
  ui::AddImage(content, "Interior", place).SetIllustration(drawing.Finish());
  ui::AddBox(content, "Frame", place.Inset(-3),
             {.border = ui::kLine, .border_width = 5, .radius = 8});
}

/// The council hall, its windows onto the sky of `time`.
std::shared_ptr<const engine::Illustration> HallPicture(core::TimeSlot time) {
  Drawing drawing(kRoom, engine::kWhite);
  DrawRoom(drawing, Color::Hex(0x5a6480), Color::Hex(0x454a5e));
  // The carpet widens from 180 at the wall to 500 at the front. The dais follows it and covers its
  // far end.
  drawing.Polygon(
      {{-90, kWallFoot}, {90, kWallFoot}, {250, kRoom.bottom()}, {-250, kRoom.bottom()}},
      {kCloth.Shaded(0.85f), kCloth.Shaded(0.2f)});
  DrawDais(drawing, 400);
  const ui::Sky& sky = ui::SkyAt(time);
  // One pass for the left side and one for the right, mirrored by the sign of x.
  for (const float side : {-1.f, 1.f}) {
    drawing.Inset({side * 305, 350}, 1, [&sky](Drawing& window) { DrawWindow(window, sky); });
    drawing.Inset({side * 160, 660}, 1, DrawBanner);
    drawing.Inset({side * 440, kWallFoot - 22}, 1, DrawPillar);
    drawing.Inset({side * 265, kWallFoot - 70}, 0.9f, DrawBrazier);
  }
  // Stands on the top step of the dais, at 218.
  drawing.Inset({0, kWallFoot + 28}, 1, DrawThrone);
  return drawing.Finish();
}

/// Draws the hall anew whenever the time of day changes, as the manor outside does.
class HallDaylight : public engine::Behaviour {
 public:
  // Paints at once, so that the hall does not wait for its first update.
  void OnAttach() override { Update(0); }
  void Update(float /*frame_time*/) override {
    const core::TimeSlot now = core::TimeSlotAt(core::Game().MapHour);
    // Painting the whole hall is left to a change of time slot; other updates end here.
    if (now == drawn_) return;
    drawn_ = now;
    node().Get<engine::Image>()->SetIllustration(HallPicture(now));
  }

 private:
  // Empty until the first painting, and therefore unequal to whatever slot comes first.
  std::optional<core::TimeSlot> drawn_;
};

}  // namespace

void AddHallInterior(engine::Node& content) {
  // Hangs a blank picture first, because HallDaylight sets its illustration on the image of the
  // node it is added to.
  Hang(content, Drawing(kRoom, engine::kWhite));
  content.At("Interior").Add<HallDaylight>();
}

void AddTavernInterior(engine::Node& content) {
  // Starts 14 above the roster's area, at 410 + 14 = 424, and reaches up to the room's top.
  constexpr ui::Rect kBar =
      ui::Rect::FromEdges(kRoom.left(), kTavernFloor.top() + 14, kRoom.right(), kRoom.top());
  constexpr float kFloor = kBar.bottom();
  Drawing drawing(kBar, engine::kWhite);
  drawing.Block({0, kFloor}, kBar.size(), Color::Hex(0x87684a));
  for (const float x : {-480.f, -200.f, 240.f, 480.f})
    drawing.Block({x, kFloor}, {22, kBar.h}, kBeam);
  drawing.Block({0, kBar.top() - 24}, {kBar.w, 24}, kBeam);
  drawing.Inset({-340, kFloor}, 1, DrawHearth);
  drawing.Inset({20, kFloor + 168}, 1, DrawBottleShelf);
  // Casks have a radius of 52, so the lower two, 104 apart, just touch. The third, 52 across and
  // 90 up, is about 104 from both and rests on them.
  for (const ui::Vec2 cask : ui::Points{{308, 0}, {412, 0}, {360, 90}}) {
    drawing.Inset(cask + ui::Vec2{0, kFloor}, 1, DrawCask);
  }
  drawing.Block({20, kFloor}, {390, 78}, Wash::Solid(kOak.Shaded(0.8f)).Outlined());
  for (const float x : {-105.f, 20.f, 145.f}) {
    drawing.Block({x, kFloor + 14}, {100, 48}, Wash(kBeam).Outlined());
  }
  drawing.Block({20, kFloor + 78}, {420, 18}, Wash(kOak).Outlined());
  // The counter is 78 high and its top 18, so the mugs stand at 96.
  for (const float x : {-110.f, -40.f, 140.f}) drawing.Inset({x, kFloor + 96}, 1, DrawMug);
  Hang(content, drawing, kBar);
}

void AddAltarInterior(engine::Node& content) {
  Drawing drawing(kRoom, engine::kWhite);
  DrawRoom(drawing, Color::Hex(0x34456a), Color::Hex(0x2f3c58));
  drawing.Arch({0, kWallFoot}, {380, 480}, Wash::Solid(kPillar).Outlined());
  // Leaves a stone rim of 28 at both sides and at the top of the niche.
  drawing.Arch({0, kWallFoot}, {324, 452}, Wash(ui::kNight, kBanner.Shaded(0.6f)).Outlined());
  DrawDais(drawing, 520);
  for (const float side : {-1.f, 1.f}) {
    drawing.Inset({side * 440, kWallFoot - 22}, 1, DrawPillar);
    drawing.Inset({side * 315, kWallFoot - 70}, 1, DrawBrazier);
  }
  drawing.Block({0, kWallFoot + 28}, {150, 56}, Wash::Solid(kPillar).Outlined());
  drawing.Block({0, kWallFoot + 84}, {210, 24}, Wash::Solid(kGilt).Outlined());
  // The pedestal starts on the dais at 28 and its slab ends at 84 + 24 = 108 above the wall's
  // foot. At 130 the crystal floats 22 above it.
  drawing.Inset({0, kWallFoot + 130}, 1, DrawCrystal);
  Hang(content, drawing);
}

}  // namespace manor
