#pragma once

// The materials and parts that the manor's buildings are drawn with. A `foot` is the middle of a
// part's bottom edge.

#include "core/ui/drawing.h"

namespace app {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using ui::Drawing;
using ui::Points;
using ui::Wash;

inline constexpr Color kStone = Color::Hex(0xb9bfcc);
inline constexpr Color kDarkStone = Color::Hex(0x7d8496);
inline constexpr Color kPlaster = Color::Hex(0xf2e3c2);
inline constexpr Color kTimber = Color::Hex(0x6b4428);
inline constexpr Color kPlank = Color::Hex(0xb07d48);
inline constexpr Color kSlate = Color::Hex(0x4673b8);
inline constexpr Color kTile = Color::Hex(0xc9553c);
inline constexpr Color kBrass = Color::Hex(0xf0c55e);
inline constexpr Color kLamplight = Color::Hex(0xffd27a);
inline constexpr Color kGloom = Color::Hex(0x1d1826);

/// An opaque, outlined surface.
inline Wash Surface(Color color) { return Wash::Solid(color).Outlined(); }

void GroundShadow(Drawing& drawing, float width);
void StoneWall(Drawing& drawing, Vec2 foot, Vec2 size, Color color = kStone);
/// Plaster between beams.
void TimberWall(Drawing& drawing, Vec2 foot, Vec2 size);
void Battlements(Drawing& drawing, Vec2 foot, float width, Color color = kStone);
/// A tiled roof seen from its long side.
void Roof(Drawing& drawing, Vec2 foot, Vec2 size, Color color);
/// A roof seen from its end, with the wall under it.
void Gable(Drawing& drawing, Vec2 foot, Vec2 size, Color roof, Color wall);
void Spire(Drawing& drawing, Vec2 foot, Vec2 size, Color color);
void Chimney(Drawing& drawing, Vec2 foot, float height);
void Window(Drawing& drawing, Vec2 foot, Vec2 size = {22, 32}, Color light = kLamplight);
void Door(Drawing& drawing, Vec2 foot, Vec2 size = {42, 60});
/// Striped cloth with a scalloped edge.
void Awning(Drawing& drawing, Vec2 foot, Vec2 size, Color stripe, Color other);
void Flag(Drawing& drawing, Vec2 foot, float height, Color color);
/// Hangs from `top`.
void Banner(Drawing& drawing, Vec2 top, Vec2 size, Color color);
void Barrel(Drawing& drawing, Vec2 foot);
void Crate(Drawing& drawing, Vec2 foot, float side);
void Flame(Drawing& drawing, Vec2 foot, float height, Color color);
void Gem(Drawing& drawing, Vec2 center, Vec2 radii, Color color);

}  // namespace app
