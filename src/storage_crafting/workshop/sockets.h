#pragma once

// Punching sockets, inlaying runes, and rune words.

#include "model/solo_equipment.h"
#include "storage_crafting/refusal.h"

namespace storage {

/// What `GetID` gives for a rune that has no affix for a piece.
inline constexpr int kNoRuneAffix = -2;
inline constexpr const char* kSocketTaken = "这个位置已经插入符文了";

/// One socket per empty affix place; 0 for a piece that can't be punched.
int SocketsToPunch(const model::SoloEquipment& piece);
Refusal CheckPunch(const model::SoloEquipment& piece);
Refusal Punch(model::SoloEquipment& piece);

/// The affix that a rune stone gives on a piece.
int GetID(int rune, const model::SoloEquipment& piece);
Refusal CheckRuneInStock(int rune);
/// Sets a rune into an empty socket; its affix takes the first empty affix place. The fourth rune
/// of a resonance piece may complete a rune word, whose affixes then replace the piece's.
Refusal Inlay(model::SoloEquipment& piece, int socket, int rune);

/// Whether a rune word can be spelt on pieces of a template.
bool WordSuits(const core::Echo& word, const core::Equipment& row);

}  // namespace storage
