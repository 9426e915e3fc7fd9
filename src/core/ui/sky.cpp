/*
 * Holds a fixed table of four skies and hands out the one for a time slot.
 */
#include "core/ui/sky.h"

#include <array>

namespace ui {
namespace {

constexpr auto Hex = [](unsigned rgb, float alpha = 1) { return engine::Color::Hex(rgb, alpha); };

/// In the order of core::TimeSlot.
constexpr std::array<Sky, 4> kSkies{{
    {Hex(0x5272b8), Hex(0xffd3b8), Hex(0xfff0cf), {-400, 640}, Hex(0xffe4dc, 0.6f), Hex(0xf0dfe4)},
    {Hex(0x3d86d8), Hex(0xd3ecf7), Hex(0xfffbe2), {-330, 690}, Hex(0xffffff, 0.8f), Hex(0xffffff)},
    {Hex(0x3b2f6e), Hex(0xff9a5c), Hex(0xffd9a0), {250, 650}, Hex(0xffb08e, 0.5f), Hex(0xf0bca4)},
    {Hex(0x070c24),
     Hex(0x2c4478),
     Hex(0xeef3ff),
     {-330, 690},
     Hex(0x8ea4d8, 0.2f),
     Hex(0x7888c0),
     true},
}};

}  // namespace

// The slot's number is the index, so the table must keep the enum's order; a number past the last
// entry throws std::out_of_range. The reference stays valid, as the table is static.
const Sky& SkyAt(core::TimeSlot time) { return kSkies.at(static_cast<std::size_t>(time)); }

}  // namespace ui
