/*
 * Names the table rows that gifts refer to, as inline constants that all including sources share.
 * Each suit is an array of SuitPiece that GiveSuit takes as a span and hands out in the order
 * written here.
 */
#pragma once

#include <array>
#include <cstdint>

#include "online/gifts.h"

/// Rows of the tables that codes and mail give away.
namespace online::ids {

// Follower templates and their professions.
inline constexpr int kAnthony = 4;
inline constexpr int kAnthonysProfession = 8;
inline constexpr int kToiler = 32;
inline constexpr int kToilersProfession = 3;

// Equipment templates.
inline constexpr int kSpringShoes = 209;
inline constexpr int kFestivalCrown = 218;
inline constexpr std::array kKeepsakes = {16, 1, 18, 72};

// Each entry is an equipment row with its two affixes: {144, {32, 10}} is row 144 with affixes 32
// and 10.
inline constexpr std::array<SuitPiece, 4> kCourageSuit{
    {{144, {32, 10}}, {145, {17, 9}}, {146, {32, 10}}, {147, {32, 10}}}};
// Rows repeat on purpose of the set's size: 148 twice, 149 once, 150 three times and 151 twice
// make eight pieces. The first entry also supplies the mail's picture.
inline constexpr std::array<SuitPiece, 8> kArcaneSuit{{{148, {32, 12}},
                                                       {148, {32, 1}},
                                                       {149, {17, 11}},
                                                       {150, {7, 21}},
                                                       {150, {7, 32}},
                                                       {150, {7, 1}},
                                                       {151, {32, 12}},
                                                       {151, {32, 1}}}};

}  // namespace online::ids
