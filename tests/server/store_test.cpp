/*
 * Checks how listing mail copes with rows that the store did not write itself. Both tests log a
 * player in, insert raw JSON through a second handle on the same database file, and list the mail
 * while standard error is captured, comparing the mails returned with the complaints logged.
 */
#include "server/store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "harness/temp_dir.h"

namespace {

TEST(StoreTest, AMailThatCantBeReadIsNamedInTheLogAndLeftForAnOperator) {
  const harness::TempDir folder;
  server::Store store(folder.path() / "db");
  const server::PlayerId player = store.LogIn("reader");
  // Goes in before the good mail, so in this new database the broken row is mail 1 and "甲" is mail
  // 2.
  server::Database(folder.path() / "db")
      .Change("INSERT INTO mail (player, json) VALUES (?, '这不是邮件')", player);
  store.PostMail(player, {.Name = "甲"});

  // The second pass proves that the row was left in place: it is named in the log again.
  for (int listing = 0; listing < 2; ++listing) {
    testing::internal::CaptureStderr();
    const std::vector<online::EmailData> listed = store.ListMail(player);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("Mail 1 of player {} can't be read", player)));
    ASSERT_THAT(listed, testing::SizeIs(1));
    EXPECT_EQ(listed[0].Name, "甲");
    EXPECT_EQ(listed[0].ID, 2);
  }
}

TEST(StoreTest, AMailIsAnObjectEvenOfNoKnownKeyAndNullIsNone) {
  const harness::TempDir folder;
  server::Store store(folder.path() / "db");
  const server::PlayerId player = store.LogIn("reader");
  server::Database other_tool(folder.path() / "db");
  // These become mails 1 to 4. A bare null is refused with or without spaces around it, while an
  // object passes even when empty or when its Name is null.
  for (const char* json : {"null", "{}", " null ", R"({"未知":1,"Name":null})"}) {
    other_tool.Change("INSERT INTO mail (player, json) VALUES (?, ?)", player, json);
  }

  testing::internal::CaptureStderr();
  std::vector<std::int32_t> listed;
  for (const online::EmailData& mail : store.ListMail(player)) listed.push_back(mail.ID);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(listed, testing::ElementsAre(2, 4));
  for (const int row : {1, 3}) {
    EXPECT_THAT(log,
                testing::HasSubstr(fmt::format("Mail {} of player {} can't be read", row, player)));
  }
}

}  // namespace
