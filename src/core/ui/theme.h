#pragma once

// The game's colours, text styles and measures. Screens take them from here.

#include <array>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/text.h"

namespace ui {

using engine::Align;
using engine::BoxStyle;
using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

// Colours.
inline constexpr Color kInk = Color::Hex(0xf1ead8);
inline constexpr Color kInkDim = Color::Hex(0xa5b0c4);
inline constexpr Color kInkDark = Color::Hex(0x24180a);
inline constexpr Color kGold = Color::Hex(0xf0d28c);
inline constexpr Color kTrim = Color::Hex(0xb3924f);
inline constexpr Color kLine = Color::Hex(0x3a465c);
inline constexpr Color kNight = Color::Hex(0x0d1119);
inline constexpr Color kGood = Color::Hex(0x6fdc7a);
inline constexpr Color kBad = Color::Hex(0xff6a5e);
/// Tints the picture of something that is locked, fallen or not owned.
inline constexpr Color kUnavailable{0.4f, 0.4f, 0.45f, 1};

// Colours of bars.
inline constexpr Color kHealth = Color::Hex(0x5fc95a);
inline constexpr Color kEnemyHealth = Color::Hex(0xe8544a);
inline constexpr Color kMana = Color::Hex(0x4f7dff);
inline constexpr Color kGauge = Color::Hex(0xf3c865);
inline constexpr Color kShield = Color::Hex(0xcfe6ff);
inline constexpr Color kHeat = Color::Hex(0xff7a2e);

/// The colour of a follower's grade or a piece's quality, 0 to 5.
constexpr Color RankColor(int rank) {
  constexpr std::array<Color, 6> kRanks{{{1, 1, 1},
                                         {0.58f, 1, 0.58f},
                                         {0.38f, 0.9f, 1},
                                         {1, 0.9f, 0.5f},
                                         {1, 0.55f, 0},
                                         {1, 0.5f, 0.5f}}};
  return kRanks[std::clamp(rank, 0, 5)];
}

// Text.
inline constexpr TextStyle kDisplay{96, kGold, true, true};
inline constexpr TextStyle kTitle{52, kGold, true};
inline constexpr TextStyle kHeading{40, kGold};
inline constexpr TextStyle kBody{36, kInk};
inline constexpr TextStyle kSmall{30, kInk};
inline constexpr TextStyle kNote{30, kInkDim};
/// For text that lies on a picture or a bar. Bold, or a small window leaves more rim than stroke.
inline constexpr TextStyle kOverlay{28, kInk, true, true};
inline constexpr TextStyle kFloating{44, kInk, true, true};

// Surfaces.
inline constexpr float kRound = 9999;
/// A window or a building's main surface.
inline constexpr BoxStyle kPanel{Color::Hex(0x263042), Color::Hex(0x131822), kTrim, 3, 26};
/// A sunken area inside a panel, behind a list or a block of figures.
inline constexpr BoxStyle kWell{Color::Hex(0x0f131c), Color::Hex(0x121722), Color::Hex(0x273044), 2,
                                18};
/// A row or card of a list.
inline constexpr BoxStyle kCard{Color::Hex(0x2b364b), Color::Hex(0x1e2636), kLine, 2, 18};
inline constexpr BoxStyle kCardChosen{Color::Hex(0x4a4536), Color::Hex(0x2c2a26), kGold, 4, 18};
/// A name plate or a short message.
inline constexpr BoxStyle kPill{Color::Hex(0x1b2230, 0.95f), Color::Hex(0x10141d, 0.95f), kTrim, 2,
                                kRound};
/// The round backing of a large portrait.
inline constexpr BoxStyle kMedallion{Color::Hex(0x35425f), Color::Hex(0x1d2538), kTrim, 4, kRound};
/// A strip across the top or bottom of the screen.
inline constexpr BoxStyle kStrip{Color::Hex(0x1d2534), Color::Hex(0x10141d)};
/// Dims what lies behind a window.
inline constexpr BoxStyle kScrim{Color::Hex(0x04060a, 0.72f), Color::Hex(0x04060a, 0.72f)};

/// A surface of one colour.
constexpr BoxStyle Flat(Color color, float radius = 0) {
  return {color, color, engine::kClear, 0, radius};
}

// Measures.
inline constexpr Vec2 kButtonSize{280, 100};
/// The header that every screen of a running game leaves free.
inline constexpr Rect kHeader{0, 905, 1080, 110};
/// All that lies under the header.
inline constexpr Rect kStage{0, -55, 1080, 1810};

/// A button of the usual size at a point.
constexpr Rect ButtonAt(float x, float y) { return Rect::Around({x, y}, kButtonSize); }

}  // namespace ui
