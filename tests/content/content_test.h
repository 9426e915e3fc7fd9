#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

#include "core/manage.h"
#include "engine/numeric.h"
#include "support/game_test.h"

/// The game's own tables, with checks whose failures name the file, the row and the field.
class ContentTest : public support::GameTest {
 protected:
  static core::Manage& game() { return core::Game(); }

  /// Checks that every id is its row's position, then hands each row to `check`.
  template <class Row, class Check>
  void ForEachRow(const char* file, const std::vector<Row>& rows, std::int16_t Row::*id,
                  Check check) {
    names_.clear();
    for (int i = 0; i < std::ssize(rows); ++i) {
      SCOPED_TRACE(fmt::format("{}.json, row {}", file, i));
      EXPECT_EQ(rows[i].*id, i) << "its id";
      check(rows[i]);
    }
  }

  /// The name is not empty, and no earlier row of the table has it.
  void ExpectOwnName(const char* field, const std::string& name) {
    EXPECT_TRUE(!name.empty() && names_.insert(name).second) << field << ": \"" << name << '"';
  }

  static void ExpectRow(const char* field, int id, const auto& table) {
    EXPECT_TRUE(engine::InRange(table, id)) << field << ": no row " << id;
  }

  static void ExpectRows(const char* field, const auto& ids, const auto& table) {
    for (const int id : ids) ExpectRow(field, id, table);
  }

  void ExpectSprite(const std::string& path) const {
    EXPECT_TRUE(machine().machine().services.assets.HasSprite(path)) << "no sprite " << path;
  }

  void ExpectSound(const std::string& path) const {
    EXPECT_TRUE(machine().machine().services.assets.HasSound(path)) << "no sound " << path;
  }

 private:
  std::set<std::string> names_;
};
