/*
 * Tests the reading of saves at two depths: FuzzSave hands spoilt JSON straight to the parser and
 * applies what it accepts, while FuzzSaveFile goes through the encrypted file on disk. Both start
 * from SmallSave, which gathers the state of the running game and so needs a Subject to exist
 * first. Refusing an input is no fault; a game that can't read its own save afterwards is.
 */
#include <fmt/core.h>

#include "core/settings.h"
#include "fuzz/subject.h"
#include "fuzz/targets.h"
#include "online/save/save.h"
#include "platform/cipher.h"

namespace fuzz {
namespace {

constexpr int kActionsAfterwards = 300;

/// The save with no more than a few pieces in each warehouse, to be quick to read.
std::string SmallSave() {
  constexpr std::size_t kPiecesKept = 3;
  online::SaveLoad record = online::GatherSave();
  for (const online::SavedWarehouse& warehouse : online::kSavedWarehouses) {
    auto& pieces = record.*warehouse.pieces;
    // The minimum keeps a short list from being padded: 8 pieces become 3, but 2 stay 2.
    pieces.resize(std::min(pieces.size(), kPiecesKept));
  }
  record.RoleSaveList.resize(std::min(record.RoleSaveList.size(), 2 * kPiecesKept));
  return engine::ToJson(record);
}

}  // namespace

// Each record that is taken is spoilt further, so that the game ends up playing on a very odd one.
int FuzzSave(Mutator& mutator, int runs) {
  Subject game(mutator, 1);
  std::string json = SmallSave();
  int taken = 0;
  for (int i = 0; i < runs; ++i) {
    std::string spoilt = mutator.Json(json);
    online::ParsedSave parsed = online::ParseSave(spoilt);
    // A refused text is dropped, and the next run spoils the last accepted one again.
    if (!parsed.record) continue;
    ++taken;
    json = std::move(spoilt);
    online::LoadSet(*std::move(parsed.record));
    game.Frames(3);
    game.RequireSoundSave();
  }
  // Restart closes the game without saving, so the odd record must be in the file before it.
  Require(online::Save(game.files()), "saving failed");
  game.Restart();
  game.ShowPossessions();
  game.Play(kActionsAfterwards);
  game.Restart();
  game.Fight();
  return taken;
}

int FuzzSaveFile(Mutator& mutator, int runs) {
  Subject game(mutator, 1);
  const std::string json = SmallSave();
  const std::string& key = core::GameSettings().save_key;
  const std::string file = online::SaveFile();
  const platform::DataDir files = game.files();
  int taken = 0;
  for (int i = 0; i < runs; ++i) {
    // Spoilt ciphertext tests the decryption; JSON spoilt before it is encrypted gets through to
    // the parser.
    const std::string content = mutator.OneIn(4) ? platform::Encrypt(mutator.Json(json), key)
                                                 : mutator.Bytes(platform::Encrypt(json, key));
    Require(files.Write(file, content), "the file can't be written");
    const online::LoadResult result = online::LoadSaved(files);
    game.Frames();
    if (result.loaded) {
      ++taken;
      continue;
    }
    // The last line of the notice names the file that was kept. A notice of one line is taken
    // whole, as npos + 1 is 0.
    const std::string kept = result.notice.substr(result.notice.rfind('\n') + 1);
    Require(files.Read(kept) == content, "a refused file is lost");
    files.Remove(kept);
  }
  game.RequireSoundSave();
  return taken;
}

}  // namespace fuzz
