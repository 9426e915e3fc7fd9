/*
 * Turns SQLite's result codes into exceptions and ties its handles to C++ lifetimes. A query
 * prepares a statement in Rows, binds the parameters from left to right, and is then stepped with
 * Next before its columns are read. A Transaction rolls back on destruction unless its commit went
 * through.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

/// How long to wait for another process that is writing.
constexpr int kBusyMilliseconds = 5000;

void Check(int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw std::runtime_error(fmt::format("database: {}", sqlite3_errstr(code)));
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  statement_.reset(statement);
}

void Rows::Bind(std::int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

void Rows::Bind(std::string_view value) {
  // A null pointer would bind NULL.
  const char* text = value.empty() ? "" : value.data();
  // SQLite takes its own copy, because the statement may be stepped after the caller's text is
  // gone.
  Check(sqlite3_bind_text64(statement_.get(), ++bound_, text, value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool Rows::Next() {
  const int code = sqlite3_step(statement_.get());
  Check(code);
  return code == SQLITE_ROW;
}

std::int64_t Rows::Int(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string Rows::Text(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
  // A failed open may still yield a handle, so it is owned before the code is checked.
  connection_.reset(connection);
  Check(code);
  Check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
  Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::Script(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Changed() const { return sqlite3_changes(connection_.get()); }

Transaction::Transaction(Database& database) : database_(database) {
  // With the write lock taken here, not at the first write, no other process can change what is
  // read inside before the commit.
  database_.Script("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  sqlite3* connection = database_.connection_.get();
  // Autocommit is off only while a transaction is open, so nothing is rolled back after a commit.
  const bool open = sqlite3_get_autocommit(connection) == 0;
  if (open) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server
