/*
 * Keeps players, saves, mail, notices, market offers and sales in one SQLite file that other
 * processes may write to as well. Most methods are a single statement, which SQLite applies wholly
 * or not at all. Those that hand something to a game hold the write lock, make their changes, and
 * ask the caller whether the game still wants the result before they commit. An early return or an
 * exception leaves the transaction to roll back.
 */
#include "server/store.h"

#include <fmt/core.h>

#include <limits>

#include "engine/log.h"

namespace server {
namespace {

// Run at every start, hence IF NOT EXISTS. AUTOINCREMENT never reuses an id, so a mail id that a
// session remembers can't come to mean another mail, and notice ids only grow past a player's
// last_notice. The key of `sales` allows each player one purchase per slot of an offer.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL UNIQUE,
    crystals INTEGER NOT NULL DEFAULT 0 CHECK (crystals >= 0),
    last_notice INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS saves (
    player INTEGER PRIMARY KEY REFERENCES players,
    json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    json TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS mail_by_player ON mail (player);
  CREATE TABLE IF NOT EXISTS notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    text TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS offers (
    number INTEGER PRIMARY KEY,
    json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS sales (
    player INTEGER NOT NULL REFERENCES players,
    offer INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    PRIMARY KEY (player, offer, slot));
)";

// Takes the rows by value, so the statement is finalized on return and doesn't keep a read open.
std::optional<std::int64_t> FirstInt(Rows rows) {
  return rows.Next() ? std::optional(rows.Int(0)) : std::nullopt;
}

std::optional<std::string> FirstText(Rows rows) {
  return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(file) {
  // Processes that start together take turns here, and a failure leaves no half-made schema.
  Transaction transaction(database_);
  database_.Script(kSchema);
  transaction.Commit();
}

std::optional<PlayerId> Store::FindPlayer(std::string_view account) {
  return FirstInt(database_.Query("SELECT id FROM players WHERE account = ?", account));
}

// Registers an unknown account. The first player gets an id from 100000 to 899999 and later ones
// the highest id plus one. The notice mark starts at the latest notice, so a newcomer sees only
// those posted afterwards.
PlayerId Store::LogIn(std::string_view account) {
  if (const std::optional<PlayerId> known = FindPlayer(account)) return *known;
  // The first id is random, so that players who each run a server of their own can tell each
  // other's trade codes from theirs.
  database_.Change(R"(
      INSERT OR IGNORE INTO players (id, account, last_notice)
      SELECT coalesce(max(id) + 1, 100000 + abs(random() % 800000)), ?, ? FROM players)",
                   account, LatestNotice());
  // Looked up again because another process may have added the same account in the meantime, in
  // which case the insertion was ignored.
  return FindPlayer(account).value();
}

void Store::PutSave(PlayerId player, std::string_view json) {
  database_.Change("REPLACE INTO saves (player, json) VALUES (?, ?)", player, json);
}

std::optional<std::string> Store::GetSave(PlayerId player) {
  return FirstText(database_.Query("SELECT json FROM saves WHERE player = ?", player));
}

// Adds one copy per recipient and returns their number. Without a player the first condition binds
// as 1 and matches every row; with one it binds as 0 and only the id counts, so an unknown id
// gives 0.
int Store::PostMail(std::optional<PlayerId> player, const online::EmailData& mail) {
  return database_.Change(
      "INSERT INTO mail (player, json) SELECT id, ? FROM players WHERE ? OR id = ?",
      engine::ToJson(mail), !player, player.value_or(0));
}

std::vector<online::EmailData> Store::ListMail(PlayerId player) {
  std::vector<online::EmailData> list;
  Rows rows = database_.Query("SELECT id, json FROM mail WHERE player = ? ORDER BY id", player);
  while (rows.Next()) {
    const auto id = static_cast<std::int32_t>(rows.Int(0));
    try {
      const engine::JsonDocument json(rows.Text(1));
      // The reader takes null for a record left at its defaults, which here would be an empty mail.
      if (json.root().IsNull()) throw engine::JsonError("expected an object");
      list.push_back(engine::FromJson<online::EmailData>(json.root()));
    } catch (const engine::JsonError& error) {
      // Written by hand or by another tool. It stays, for an operator to mend or delete, and
      // hides none of the player's other mail.
      engine::Log(fmt::format("Mail {} of player {} can't be read and is not listed: {}", id,
                              player, error.what()));
      continue;
    }
    // The row's own id replaces whatever the JSON holds, since claims delete by it.
    list.back().ID = id;
  }
  return list;
}

Store::Claim Store::DeleteMail(PlayerId player, std::int32_t mail_id, const StillWanted& wanted) {
  Transaction transaction(database_);
  // Matching the player as well keeps one player from deleting another's mail.
  if (database_.Change("DELETE FROM mail WHERE player = ? AND id = ?", player, mail_id) == 0) {
    return Claim::kNoSuchMail;
  }
  // Asked after the deletion, when the wait for the lock is over. Returning without a commit puts
  // the mail back.
  if (!wanted()) return Claim::kCalledOff;
  transaction.Commit();
  return Claim::kDone;
}

void Store::PostNotice(std::string_view text) {
  database_.Change("INSERT INTO notices (text) VALUES (?)", text);
}

std::int64_t Store::LatestNotice() {
  // An empty table gives 0, which is below every notice id.
  return FirstInt(database_.Query("SELECT coalesce(max(id), 0) FROM notices")).value();
}

std::map<PlayerId, std::string> Store::TakeNotices(const std::vector<PlayerId>& players,
                                                   const std::function<bool(PlayerId)>& wanted) {
  std::map<PlayerId, std::string> texts;
  Transaction transaction(database_);
  // Read under the write lock, so no notice can slip in between this number and the texts gathered
  // below, to be marked as taken without being shown.
  const std::int64_t latest = LatestNotice();
  for (const PlayerId player : players) {
    Rows rows = database_.Query(R"(
        SELECT text FROM notices
        WHERE id > (SELECT last_notice FROM players WHERE id = ?) ORDER BY id)",
                                player);
    while (rows.Next()) {
      // The entry is made only when there is a notice, so players with none are missing from the
      // result. Two notices "A" and "B" become one text with an empty line between them.
      std::string& text = texts[player];
      text += (text.empty() ? "" : "\n\n") + rows.Text(0);
    }
  }
  // One who is not wanted keeps the mark, and with it the notices for the next time.
  std::erase_if(texts, [&wanted](const auto& taken) { return !wanted(taken.first); });
  for (const auto& [player, text] : texts) {
    database_.Change("UPDATE players SET last_notice = ? WHERE id = ?", latest, player);
  }
  transaction.Commit();
  return texts;
}

// Throws if there is no such player.
int Store::Crystals(PlayerId player) {
  return static_cast<int>(
      FirstInt(database_.Query("SELECT crystals FROM players WHERE id = ?", player)).value());
}

void Store::AddCrystal(PlayerId player) {
  // The count travels as a 32-bit number, so it stops where that does.
  database_.Change("UPDATE players SET crystals = crystals + 1 WHERE id = ? AND crystals < ?",
                   player, std::numeric_limits<std::int32_t>::max());
}

std::optional<online::BlackShop> Store::FindOffer(int number) {
  const auto json = FirstText(database_.Query("SELECT json FROM offers WHERE number = ?", number));
  if (!json) return std::nullopt;
  return engine::FromJson<online::BlackShop>(*json);
}

// The first offer stored under a number stays. A caller whose own was ignored has to read back the
// one that counts.
void Store::PutOffer(const online::BlackShop& offer) {
  database_.Change("INSERT OR IGNORE INTO offers (number, json) VALUES (?, ?)", offer.Number,
                   engine::ToJson(offer));
}

// Marks the slot as sold, takes the price, then asks whether the piece is still wanted. With 3
// crystals and a price of 5 the update matches no row, and the rollback removes the mark too, so
// the slot can still be bought later.
Store::Sale Store::Buy(PlayerId player, int offer_number, int slot, int price,
                       const StillWanted& wanted) {
  Transaction transaction(database_);
  const int marked =
      database_.Change("INSERT OR IGNORE INTO sales (player, offer, slot) VALUES (?, ?, ?)", player,
                       offer_number, slot);
  if (marked == 0) return Sale::kSoldOut;
  const int paid = database_.Change(
      "UPDATE players SET crystals = crystals - ?1 WHERE id = ?2 AND crystals >= ?1", price,
      player);
  if (paid == 0) return Sale::kTooDear;
  if (!wanted()) return Sale::kCalledOff;
  transaction.Commit();
  return Sale::kDone;
}

}  // namespace server
