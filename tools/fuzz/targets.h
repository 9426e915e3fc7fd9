#pragma once

// The readers under test. Each function is one round: it starts afresh, feeds its reader `runs`
// inputs and returns how many were taken. A fault is an exception, or a crash.

#include "fuzz/mutator.h"

namespace fuzz {

/// The save's record: parsed, applied and played on.
int FuzzSave(Mutator& mutator, int runs);
/// The encrypted file: loaded, or kept aside untouched.
int FuzzSaveFile(Mutator& mutator, int runs);
/// What the server tells the game: framing, dispatch, mail and offers.
int FuzzMessages(Mutator& mutator, int runs);
/// What a game tells the server.
int FuzzServer(Mutator& mutator, int runs);
/// Trade, gift, feedback and redemption codes.
int FuzzCodes(Mutator& mutator, int runs);
/// Markup: parsed, laid out and painted.
int FuzzRichText(Mutator& mutator, int runs);

}  // namespace fuzz
