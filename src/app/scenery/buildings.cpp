/*
 * Draws the manor's buildings from simple vector shapes, one function for each building.
 * Coordinates have y going up and x 0 in the middle, and a block is placed by the middle of its
 * lower edge. Later shapes cover earlier ones, so each function starts with the ground shadow and
 * works from the back to the front; moving a call changes what hides what. The local helpers
 * bundle shapes that recur or need some arithmetic, while walls, roofs, doors and the like come
 * from masonry.h.
 */
#include "app/scenery/buildings.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/scenery/masonry.h"

namespace app {
namespace {

constexpr Color kCrimson = Color::Hex(0xc23b42);
constexpr Color kViolet = Color::Hex(0x7d55c4);
constexpr Color kTeal = Color::Hex(0x2f9c94);
constexpr Color kFire = Color::Hex(0xff8a2e);
constexpr Color kFrost = Color::Hex(0x86dcff);
constexpr Color kArcane = Color::Hex(0xd49bff);
constexpr Color kSteel = Color::Hex(0xe2e9f2);
constexpr Color kPaper = Color::Hex(0xfbf1d6);

/// For what is the same on the left and on the right.
constexpr std::array<float, 2> kSides{-1, 1};

// Hangs everything but the wall from `top`, so a taller turret keeps its window just under the
// spire. With a foot at y 200 and a height of 150, top is y 350 and the window starts at y 294. A
// wall lower than 56 would leave the window below its foot.
void Turret(Drawing& drawing, Vec2 foot, Vec2 size, float spire_height) {
  const Vec2 top = foot + Vec2{0, size.y};
  StoneWall(drawing, foot, size);
  Window(drawing, top + Vec2{0, -56}, {18, 32});
  drawing.Block(top + Vec2{0, -10}, {size.x + 12, 12}, Surface(kStone));
  Spire(drawing, top, {size.x + 28, spire_height}, kSlate);
}

// Each pass draws one sword, mirrored by `side`, and the second lies over the first. The brass
// guard crosses the blade at a right angle, at -0.6 of the reach on both axes.
void CrossedSwords(Drawing& drawing, Vec2 center, float reach) {
  for (const float side : kSides) {
    const auto at = [&](float x, float y) { return center + Vec2{x * side, y} * reach; };
    // The wider dark line goes first and leaves an edge of 2 on either side of the steel.
    drawing.Line({at(-1, -1), at(1, 1)}, 9, kGloom);
    drawing.Line({at(-1, -1), at(1, 1)}, 5, kSteel);
    drawing.Line({at(-0.85f, -0.35f), at(-0.35f, -0.85f)}, 5, kBrass);
  }
}

// Offsets are in multiples of `size` around the center: a size of 20 gives a shield 32 wide that
// reaches from 20 below the center to 18 above it.
void Shield(Drawing& drawing, Vec2 center, float size, Color color) {
  const auto at = [&](float x, float y) { return center + Vec2{x, y} * size; };
  drawing.Polygon({at(-0.8f, 0.9f), at(0.8f, 0.9f), at(0.75f, -0.3f), at(0, -1), at(-0.75f, -0.3f)},
                  Surface(color));
  drawing.Line({at(0, 0.7f), at(0, -0.7f)}, 4, kBrass);
  drawing.Line({at(-0.55f, 0.25f), at(0.55f, 0.25f)}, 4, kBrass);
}

void Column(Drawing& drawing, Vec2 foot, float height) {
  drawing.Block(foot, {18, height}, Surface(kSteel));
  drawing.Block(foot, {28, 9}, Surface(kStone));
  // The capital starts 8 below the column's height and is 9 thick, so it ends 1 above it: a column
  // of 96 really reaches 97.
  drawing.Block(foot + Vec2{0, height - 8}, {28, 9}, Surface(kStone));
}

// Stacks steps on the origin, each 12 high and 30 narrower than the one below. A width of 200 and
// a count of 3 give 200, 170 and 140, with the top at y 36. The width must exceed 30 times the
// count less one, or the upper steps have no width left.
void Steps(Drawing& drawing, float width, int count) {
  for (int step = 0; step < count; ++step) {
    const auto up = static_cast<float>(step);
    drawing.Block({0, 12 * up}, {width - 30 * up, 12}, Surface(kStone));
  }
}

void Cog(Drawing& drawing, Vec2 center, float radius) {
  constexpr int kCorners = 32;
  Points teeth;
  for (int corner = 0; corner < kCorners; ++corner) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kCorners;
    // Four corners make one tooth, two at full radius and two in the gap, so 32 corners give 8
    // teeth. Keep the number of corners a multiple of 4, or the last tooth comes out broken.
    const float reach = corner % 4 < 2 ? radius : radius * 0.76f;
    teeth.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * reach);
  }
  drawing.Polygon(teeth, Surface(kBrass));
  drawing.Disc(center, radius * 0.3f, Surface(kTimber));
}

}  // namespace

void DrawCastle(Drawing& drawing) {
  GroundShadow(drawing, 436);
  // The keep's foot at y 200 is hidden by the inner wall, which is drawn later and reaches y 230.
  // Its spire ends at 200 + 150 + 110 = 460, so the flag at y 456 is rooted just below the tip.
  Turret(drawing, {0, 200}, {74, 150}, 110);
  Flag(drawing, {0, 456}, 38, kCrimson);
  for (const float side : kSides) Turret(drawing, {side * 88, 90}, {54, 180}, 92);
  StoneWall(drawing, {0, 90}, {140, 140});
  Battlements(drawing, {0, 226}, 152);
  for (const float x : {-42.0f, 0.0f, 42.0f}) Window(drawing, {x, 172}, {20, 38});

  StoneWall(drawing, {0, 0}, {320, 104});
  // Battlements start 4 below the upper edge of their wall, which hides the seam; a change to a
  // wall's height must move them too.
  Battlements(drawing, {0, 100}, 320);
  for (const float side : kSides) {
    Turret(drawing, {side * 168, 0}, {68, 178}, 100);
    Flag(drawing, {side * 168, 274}, 34, kCrimson);
    Window(drawing, {side * 168, 50}, {18, 32});
    Banner(drawing, {side * 98, 92}, {30, 62}, kSlate);
  }
  // The gatehouse comes after the outer wall and stands 24 higher, so it seems to jut out in
  // front.
  StoneWall(drawing, {0, 0}, {124, 128});
  Battlements(drawing, {0, 124}, 136);
  Door(drawing, {0, 0}, {66, 94});
  Gem(drawing, {0, 116}, {9, 13}, kFrost);
}

void DrawAdventureHall(Drawing& drawing) {
  GroundShadow(drawing, 286);
  StoneWall(drawing, {0, 0}, {232, 92});
  Roof(drawing, {0, 90}, {264, 78}, kCrimson);
  // The gable drawn below rises from y 134 by 84, which puts its peak at y 218, where this flag
  // stands.
  Flag(drawing, {0, 218}, 50, kBrass);
  TimberWall(drawing, {0, 0}, {124, 138});
  Gable(drawing, {0, 134}, {150, 84}, kCrimson, kPlaster);
  CrossedSwords(drawing, {0, 136}, 32);
  // Shares the swords' center and is smaller than their reach, so it covers the crossing and
  // leaves the ends visible.
  Shield(drawing, {0, 136}, 20, kSlate);
  Door(drawing, {0, 0}, {56, 76});
  for (const float side : kSides) Window(drawing, {side * 89, 30});
}

void DrawMageTower(Drawing& drawing) {
  GroundShadow(drawing, 210);
  // The annex spans x 21 to 91 and comes before the tower, whose wall ends at x 46 and so covers
  // the annex's inner edge.
  StoneWall(drawing, {56, 0}, {70, 70}, kDarkStone);
  Roof(drawing, {60, 68}, {90, 34}, kViolet);
  Window(drawing, {68, 22}, {18, 28}, kArcane);
  StoneWall(drawing, {0, 0}, {92, 176});
  // The upper storey starts 4 below the top of the stone wall and is 14 wider on either side, so
  // it overhangs without a gap.
  TimberWall(drawing, {0, 172}, {120, 56});
  Spire(drawing, {0, 226}, {156, 100}, kViolet);
  Gem(drawing, {0, 338}, {11, 18}, kArcane);
  Window(drawing, {0, 184}, {24, 34}, kArcane);
  Window(drawing, {0, 104}, {20, 36}, kArcane);
  Door(drawing, {0, 0});
  Gem(drawing, {-82, 150}, {8, 14}, kFrost);
  Gem(drawing, {86, 186}, {7, 12}, kArcane);
}

void DrawTavern(Drawing& drawing) {
  GroundShadow(drawing, 240);
  Chimney(drawing, {44, 130}, 42);
  // The house is centered on x -12, which leaves room on the right for the barrel and the sign.
  // The sign's bracket starts at x 76, the right edge of the upper storey.
  StoneWall(drawing, {-12, 0}, {160, 64});
  TimberWall(drawing, {-12, 62}, {176, 56});
  Roof(drawing, {-12, 116}, {204, 50}, kTile);
  for (const float x : {-56.0f, -12.0f, 32.0f}) Window(drawing, {x, 74}, {22, 28});
  Door(drawing, {-36, 0}, {38, 52});
  Window(drawing, {26, 18}, {30, 32});
  Barrel(drawing, {90, -2});
  // The sign: a foaming mug.
  drawing.Line({{76, 108}, {114, 108}}, 4, kGloom);
  // The handle goes before the mug, whose body spans x 85 to 109 and covers the handle's open ends
  // at x 108.
  drawing.Line({{108, 94}, {117, 92}, {117, 80}, {108, 78}}, 4, kGloom);
  drawing.Block({97, 72}, {24, 28}, Surface(kBrass));
  drawing.Ellipse({97, 100}, {14, 6}, Wash(kPaper).Outlined());
}

void DrawNoticeBoard(Drawing& drawing) {
  GroundShadow(drawing, 190);
  for (const float side : kSides) drawing.Block({side * 62, 0}, {14, 130}, Surface(kTimber));
  drawing.Block({0, 38}, {140, 88}, Surface(kPlank));
  Roof(drawing, {0, 126}, {180, 30}, kTeal);
  // The sheets hang at uneven heights. Writing and pin are placed from each sheet's foot and move
  // along with it.
  for (const Vec2 foot : {Vec2{-42, 62}, Vec2{0, 50}, Vec2{42, 66}}) {
    drawing.Block(foot, {32, 44}, Wash(kPaper).Outlined());
    for (const float y : {10.0f, 18.0f, 26.0f}) {
      drawing.Line({foot + Vec2{-9, y}, foot + Vec2{9, y}}, 2, kTimber);
    }
    drawing.Disc(foot + Vec2{0, 38}, 3.5f, kCrimson);
  }
}

void DrawAltar(Drawing& drawing) {
  GroundShadow(drawing, 224);
  Steps(drawing, 200, 3);
  for (const float side : kSides) {
    // The columns stand at y 24, on top of the second step. Their capitals end at y 121, just
    // under the flames at y 122.
    Column(drawing, {side * 68, 24}, 96);
    Flame(drawing, {side * 68, 122}, 30, kFrost);
  }
  // The pedestal starts at y 36, the top of the third step; another count in Steps would leave it
  // floating or sunk.
  drawing.Polygon({{-20, 36}, {20, 36}, {14, 58}, {34, 72}, {-34, 72}, {-14, 58}}, Surface(kSteel));
  Gem(drawing, {0, 130}, {26, 48}, kFrost);
}

void DrawSmithy(Drawing& drawing) {
  GroundShadow(drawing, 240);
  Chimney(drawing, {-52, 100}, 68);
  StoneWall(drawing, {0, 0}, {184, 96}, kDarkStone);
  Roof(drawing, {0, 94}, {216, 52}, Color::Hex(0x566074));
  drawing.Arch({-40, 0}, {72, 74}, Wash(kGloom, Color::Hex(0x8c2c10)).Outlined().Shining());
  Flame(drawing, {-40, 2}, 46, kFire);
  Window(drawing, {52, 54}, {24, 28});
  // The anvil on its stump.
  drawing.Block({50, -6}, {38, 18}, Surface(kPlank));
  // The anvil's foot at y 12 meets the top of the stump, which starts at y -6 and is 18 high.
  drawing.Polygon({{34, 12}, {66, 12}, {58, 24}, {76, 32}, {76, 42}, {12, 42}, {26, 31}, {42, 24}},
                  Surface(kSteel));
}

void DrawBarn(Drawing& drawing) {
  constexpr Color kBoards = Color::Hex(0xb5523a);
  GroundShadow(drawing, 240);
  // The roof line's inner points also shape the front wall, so the two cannot drift apart. Its
  // ends reach 8 beyond the wall on either side and form the eaves.
  const Points roof{{-92, 84}, {-62, 142}, {-8, 172}, {46, 142}, {76, 84}};
  drawing.Polygon({{-84, 0}, {-84, 96}, roof[1], roof[2], roof[3], {68, 96}, {68, 0}},
                  Surface(kBoards));
  for (const float x : {-62.0f, -35.0f, -8.0f, 19.0f, 46.0f}) {
    // The seams end at y 138 because the front is only 142 high at the outermost of them.
    drawing.Line({{x, 2}, {x, 138}}, 2, kBoards.Shaded(0.6f));
  }
  drawing.Line(roof, 19, kGloom);
  drawing.Line(roof, 13, Color::Hex(0xd9b567));
  drawing.Block({-8, 0}, {80, 74}, Surface(kTimber));
  // One stroke draws a diagonal, the top rail, the other diagonal and the right post. The left
  // post needs the separate line below.
  drawing.Line({{-44, 4}, {28, 70}, {-44, 70}, {28, 4}, {28, 70}}, 4, kPlaster);
  drawing.Line({{-44, 4}, {-44, 70}}, 4, kPlaster);
  Window(drawing, {-8, 100}, {28, 34});
  Crate(drawing, {82, -4}, 40);
  // Rests on the lower crate, whose top is at -4 + 40 = 36.
  Crate(drawing, {86, 36}, 28);
}

void DrawArmoury(Drawing& drawing) {
  GroundShadow(drawing, 220);
  StoneWall(drawing, {0, 0}, {180, 88});
  Battlements(drawing, {0, 84}, 192);
  Flag(drawing, {0, 160}, 42, kSlate);
  // The taller middle part hides the center of the long wall. Its top edge is y 142, so the flag
  // above must stay higher to be seen.
  StoneWall(drawing, {0, 0}, {92, 142});
  Battlements(drawing, {0, 138}, 106);
  Shield(drawing, {0, 104}, 24, kCrimson);
  Door(drawing, {0, 0});
  for (const float side : kSides) Banner(drawing, {side * 68, 74}, {24, 50}, kSlate);
}

void DrawTreasury(Drawing& drawing) {
  GroundShadow(drawing, 220);
  // The dome's foot at y 100 disappears behind the slab drawn later at y 92 to 108. Its top is y
  // 162, and both ribs meet just below, at y 161.
  drawing.Arch({0, 100}, {124, 62}, Surface(kBrass));
  drawing.Curve({{-34, 104}, {-32, 142}, {0, 161}}, 2, kTimber);
  drawing.Curve({{34, 104}, {32, 142}, {0, 161}}, 2, kTimber);
  Gem(drawing, {0, 180}, {13, 19}, Color::Hex(0xff7fa8));
  drawing.Block({0, 12}, {148, 84}, Surface(kPlaster));
  drawing.Block({0, 92}, {176, 16}, Surface(kSteel));
  Steps(drawing, 184, 1);
  Door(drawing, {0, 12}, {36, 56});
  // The columns fill the space from the step's top at y 12 to the slab's lower edge at y 92, hence
  // the height of 80.
  for (const float x : {-70.0f, -40.0f, 40.0f, 70.0f}) Column(drawing, {x, 12}, 80);
}

void DrawTailor(Drawing& drawing) {
  constexpr Color kRose = Color::Hex(0xd9668f);
  GroundShadow(drawing, 236);
  TimberWall(drawing, {0, 0}, {172, 108});
  Gable(drawing, {0, 106}, {196, 74}, kRose, kPlaster);
  Window(drawing, {0, 116}, {24, 32});
  Door(drawing, {52, 0}, {34, 56});
  drawing.Block({-34, 14}, {88, 56}, Wash(kLamplight).Outlined().Shining());
  // Bolts of cloth in the shop window.
  float x = -62;
  // The bolts stand 28 apart, at x -62, -34 and -6, inside the lit pane, which spans x -78 to 10.
  // A fourth would stick out of it.
  for (const Color& cloth : {kSlate, kCrimson, kTeal}) {
    drawing.Arch({x, 14}, {20, 36}, Surface(cloth));
    x += 28;
  }
  Awning(drawing, {-34, 68}, {118, 28}, kRose, kPaper);
}

void DrawCamp(Drawing& drawing) {
  constexpr Color kCanvas = Color::Hex(0xe8d3a0);
  GroundShadow(drawing, 226);
  drawing.Polygon({{6, 22}, {56, 112}, {108, 22}}, Surface(Color::Hex(0x6f9c58)));
  Flag(drawing, {-24, 136}, 44, kTeal);
  // The front tent comes after the green one and the flag, so it covers part of the one and the
  // foot of the other's pole.
  drawing.Polygon({{-106, 0}, {-66, 58}, {-24, 142}, {18, 58}, {58, 0}}, Surface(kCanvas));
  drawing.Polygon({{-52, 0}, {-24, 86}, {4, 0}}, Wash(kGloom, kTimber).Outlined());
  drawing.Line({{-58, 76}, {-24, 96}, {10, 76}}, 6, kTile);
  drawing.Line({{56, -4}, {94, 6}}, 8, kTimber);
  drawing.Line({{56, 6}, {94, -4}}, 8, kTimber);
  Flame(drawing, {74, 4}, 30, kFire);
}

void DrawBlackMarket(Drawing& drawing) {
  constexpr Color kDusk = Color::Hex(0x3b2c58);
  GroundShadow(drawing, 216);
  drawing.Block({0, 0}, {160, 116}, Surface(kDusk));
  // The hooded dealer.
  drawing.Arch({0, 36}, {52, 58}, Wash(kGloom).Outlined());
  for (const float side : kSides) {
    drawing.Ellipse({side * 8, 70}, {4, 2.5f}, Wash(kLamplight).Shining());
    drawing.Block({side * 82, 0}, {10, 116}, Surface(kTimber));
  }
  // The counter comes after the dealer, whose figure starts at y 36, and its top at y 40 hides
  // where the figure ends.
  drawing.Block({0, 0}, {180, 40}, Surface(kPlank.Shaded(0.8f)));
  Gem(drawing, {-50, 54}, {9, 14}, kArcane);
  Gem(drawing, {50, 52}, {8, 12}, Color::Hex(0x7dffb0));
  drawing.Polygon({{-84, 144}, {0, 180}, {84, 144}}, Surface(kDusk));
  Awning(drawing, {0, 112}, {200, 34}, kViolet, kDusk);
}

void DrawWorkshop(Drawing& drawing) {
  GroundShadow(drawing, 220);
  // This cog comes first, so the annex and its roof hide its lower part and it seems to stand
  // behind them.
  Cog(drawing, {66, 112}, 40);
  StoneWall(drawing, {42, 0}, {100, 66});
  Roof(drawing, {46, 64}, {116, 34}, kTeal);
  Window(drawing, {56, 18}, {26, 32}, kFrost);
  TimberWall(drawing, {-36, 0}, {108, 116});
  Gable(drawing, {-36, 114}, {128, 66}, kTeal, kPlaster);
  Cog(drawing, {-36, 118}, 22);
  Door(drawing, {-36, 0});
}

void DrawRift(Drawing& drawing) {
  GroundShadow(drawing, 220);
  drawing.Glow({0, 96}, 112, kArcane.WithAlpha(0.8f));
  drawing.Arch({0, 12}, {152, 172}, Surface(kDarkStone));
  // Stands on the same foot as the stone arch but is 48 narrower and 24 lower, which leaves a
  // stone ring 24 thick at the sides and the top.
  drawing.Arch({0, 12}, {104, 148}, Wash(Color::Hex(0x2a1260), kViolet).Outlined().Shining());
  drawing.Glow({0, 84}, 54, engine::kWhite.WithAlpha(0.8f));
  drawing.Curve(
      {{0, 84}, {16, 78}, {14, 108}, {-26, 106}, {-26, 54}, {36, 48}, {40, 128}, {-16, 140}}, 5,
      kArcane.Shaded(1.3f));
  // The stones sit in the middle of the ring: at the sides it spans 52 to 76 from the center, so
  // 64.
  for (const Vec2 stone :
       {Vec2{-64, 56}, Vec2{64, 56}, Vec2{-60, 128}, Vec2{60, 128}, Vec2{0, 173}}) {
    Gem(drawing, stone, {6, 10}, kArcane);
  }
  // The two steps reach y 24 and cover the feet of both arches, which start at y 12.
  Steps(drawing, 190, 2);
}

}  // namespace app
