#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bench/bench.h"
#include "engine/random.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/solo_role.h"
#include "online/save/save.h"
#include "platform/cipher.h"

namespace {

constexpr int kStoredPieces = 7000;
constexpr int kFollowers = 200;
constexpr int kLevel = 45;

/// The least disturbed of several runs.
double BestMilliseconds(const std::function<void()>& work) {
  double best = bench::Milliseconds(work);
  for (int i = 0; i < bench::Times(8, 0); ++i) best = std::min(best, bench::Milliseconds(work));
  return best;
}

model::PiecePtr RandomPiece() {
  const core::Equipment& row = engine::RandomEntry(core::Game().EquipmentList);
  return model::MakePiece(row.EquipmentId, kLevel, true, false, 50);
}

/// A follower who wears eight pieces with four random affixes each.
model::RolePtr Veteran() {
  model::RolePtr role = model::NewRole(engine::RandomEntry(core::Game().NomalRoleList).ID, 4);
  role->Level = kLevel;
  for (const model::Slot slot : model::kAllSlots) {
    while (role->Worn(slot)->PinZhi < model::kRandomAffixCount) {
      role->ChangeEquipment(RandomPiece(), slot);
    }
  }
  return role;
}

/// What saving cannot do without: streaming this text out, and encrypting it.
double BareWriteMilliseconds(const std::string& json, std::string_view key) {
  rapidjson::Document document;
  document.Parse(json.c_str());
  return BestMilliseconds([&] {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    document.Accept(writer);
    benchmark::DoNotOptimize(platform::Encrypt({text.GetString(), text.GetSize()}, key));
  });
}

SCENARIO(Derivation) {
  const int runs = bench::Times(1000, 1);
  harness::Game game;
  game.Start();
  const model::RolePtr role = Veteran();
  const double total = BestMilliseconds([&] {
    for (int i = 0; i < runs; ++i) role->UpData();
  });
  figures.Add("eight full pieces", total * 1000 / runs, 20, "µs");
}

SCENARIO(FullSave) {
  harness::Game game;
  game.Start();
  for (int i = 0; i < bench::Times(kStoredPieces, 10); ++i) model::StoreLast(RandomPiece());
  for (int i = 0; i < bench::Times(kFollowers, 1); ++i) Veteran();
  const std::string& key = game.options.settings.save_key;
  const std::string json = online::SaveAdd();
  const double bare = BareWriteMilliseconds(json, key);

  // The disk's sync is left out of the time of saving.
  const double saving = BestMilliseconds(
      [&] { benchmark::DoNotOptimize(platform::Encrypt(online::SaveAdd(), key)); });
  if (!online::Save(game.files())) throw std::runtime_error("the save was not written");
  // What the player waits for: the load, and the record of it that closing the window is later
  // checked against, which the game takes as soon as the loading screen has gone.
  const double loading = BestMilliseconds([&] {
    if (!online::LoadSaved(game.files()).loaded) throw std::runtime_error("the save was refused");
    online::TakeAsSaved();
  });
  const double megabytes = static_cast<double>(json.size()) / 1e6;
  figures.Add(fmt::format("saving {:.1f} MB", megabytes), saving, std::floor(1.5 * bare), "ms");
  figures.Add("loading it and taking it as saved", loading, std::floor(3 * bare), "ms");
}

}  // namespace
