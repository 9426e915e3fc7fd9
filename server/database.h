#pragma once

// A thin layer over SQLite. Every failure throws std::runtime_error.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A statement with its parameters bound.
class Rows {
 public:
  /// Moves to the next row; false when there is none.
  bool Next();
  std::int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  Rows(sqlite3* connection, const char* sql);
  void Bind(std::int64_t value);
  void Bind(std::string_view value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  int bound_ = 0;
};

/// A database file that several processes may use. What has been committed is on the disk.
class Database {
 public:
  /// Makes the file if there is none.
  explicit Database(const std::filesystem::path& file);

  /// Runs statements that take no parameters.
  void Script(const char* sql);

  /// Each `?` in `sql` takes one of the parameters, which are integers and texts.
  Rows Query(const char* sql, const auto&... parameters) {
    Rows rows(connection_.get(), sql);
    (rows.Bind(parameters), ...);
    return rows;
  }

  /// Runs a statement to its end, and returns how many rows it changed.
  int Change(const char* sql, const auto&... parameters) {
    Query(sql, parameters...).Next();
    return Changed();
  }

 private:
  friend class Transaction;
  int Changed() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Undoes the changes made during its life, unless they are committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit() { database_.Script("COMMIT"); }

 private:
  Database& database_;
};

}  // namespace server
