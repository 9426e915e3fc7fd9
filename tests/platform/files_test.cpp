/*
 * Checks the folder that keeps the game's files and the cipher that seals its texts. The DataDir
 * tests work on real files in a temporary folder and look at what is left on disk as well as at
 * the results. The Cipher tests compare with fixed sealed texts, send long texts there and back,
 * and damage sealed ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "harness/temp_dir.h"
#include "platform/cipher.h"
#include "platform/data_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class DataDirTest : public testing::Test {
 protected:
  harness::TempDir temp;
  // One level below the temporary folder, so that a name leading outside would show up beside it.
  // It is built from temp, which must stay declared first.
  DataDir data{temp.path() / "data"};
};

TEST_F(DataDirTest, WritesReplacesAndRemoves) {
  EXPECT_EQ(data.Read("/Volume"), std::nullopt);
  ASSERT_TRUE(data.Write("/Volume", "a longer text"));
  ASSERT_TRUE(data.Write("Volume", "short"));
  EXPECT_EQ(data.Read("/Volume"), "short");
  EXPECT_TRUE(data.Remove("/Volume"));
  EXPECT_TRUE(fs::is_empty(data.root()));
}

TEST_F(DataDirTest, AFailedWriteSaysSoAndLeavesNoDraft) {
  ASSERT_TRUE(data.Write("taken/file", "save"));
  EXPECT_FALSE(data.Write("taken", "over a folder"));
  EXPECT_FALSE(data.Write("taken/file/below", "under a file"));
  EXPECT_EQ(data.Read("taken"), std::nullopt);
  EXPECT_EQ(data.Read("taken/file"), "save");
  EXPECT_EQ(std::distance(fs::directory_iterator(data.root()), {}), 1);
}

TEST_F(DataDirTest, WritersAtTheSameTimeNeverMixTheirContent) {
  const auto write_often = [this](char letter) {
    for (int i = 0; i < 30; ++i) {
      EXPECT_TRUE(data.Write("file", std::string(100'000, letter)));
      const std::string content = data.Read("file").value_or("?");
      // Either thread may have written last, but the content must be one letter throughout. A
      // failed read gives a lone question mark and fails here.
      EXPECT_TRUE(content == std::string(100'000, content[0]));
    }
  };
  const std::jthread other(write_often, 'a');
  write_often('b');
}

TEST_F(DataDirTest, KeepingAsideOverwritesNothing) {
  ASSERT_TRUE(data.Write("file", "first"));
  const auto first = data.KeepAside("file", "damaged");
  ASSERT_TRUE(data.Write("file", "second"));
  const auto second = data.KeepAside("file", "damaged");
  EXPECT_EQ(data.Read(first.value()), "first");
  EXPECT_EQ(data.Read(second.value()), "second");
  // KeepAside moves the file away, so a third call finds nothing to keep.
  EXPECT_EQ(data.KeepAside("file", "damaged"), std::nullopt);
}

TEST_F(DataDirTest, NoNameOrAccountLeadsOutside) {
  EXPECT_FALSE(data.Write("../escaped", "x"));
  EXPECT_FALSE(data.Write("/a/../../escaped", "x"));
  // The ids a/b and a%2Fb must end in different folders, so the percent sign has to be escaped
  // too.
  const std::set<std::string> ids{"..", "../x", "/etc", ".", "a/b", "a%2Fb", {"a\0b", 3}, "玩家"};
  for (const std::string& id : ids) EXPECT_TRUE(data.Write(DataDir::InAccount(id, "file"), id));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(data.root()), {}), std::ssize(ids));
  EXPECT_EQ(DataDir::InAccount("1f0c", "file"), "1f0c/file");
  EXPECT_EQ(DataDir::InAccount("", "file"), "/file");
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const struct {
    std::string_view key, text, sealed;
  } cases[] = {
      {"0123456789abcdef", "", "N3Ii4GGpJMWRzZwn6hY+1A=="},
      {"0123456789abcdef01234567", "霜岚古堡", "pBb063+NLUy7gPgiCjllCQ=="},
      {"0123456789abcdef0123456789abcdef", "exactly 16 bytes",
       "ZRGD0mjOenH0heFkYiqSc4qjYkH96N8FTcMlxsaVuJ4="},
  };
  for (const auto& [key, text, sealed] : cases) {
    EXPECT_EQ(Encrypt(text, key), sealed);
    EXPECT_EQ(Decrypt(sealed, key), text);
  }
}

TEST(Cipher, LongTextsComeBackWhole) {
  const std::string key = "0123456789abcdef";
  // 49152 is a multiple of both 3, a Base64 group, and 16, a cipher block; its neighbours fall
  // just off that boundary.
  for (const std::size_t size : {49151, 49152, 49153, 200000}) {
    std::string text;
    while (text.size() < size) text += std::to_string(text.size());
    text.resize(size);
    EXPECT_TRUE(Decrypt(Encrypt(text, key), key) == text) << size;
  }
}

TEST(Cipher, SkipsWhiteSpaceAndRefusesDamage) {
  const std::string key = "0123456789abcdef";
  const std::string sealed = Encrypt("a text of more than one block", key);
  EXPECT_TRUE(Decrypt(" " + sealed.substr(0, 9) + "\r\n" + sealed.substr(9), key));
  // The sealed text has 44 characters with padding at the end. Cutting off 4 leaves 29 bytes, no
  // whole number of blocks, and doubling it puts padding in the middle.
  for (const std::string& damaged : {std::string(), std::string("===="), sealed.substr(1),
                                     sealed.substr(4), "!" + sealed.substr(1), sealed + sealed}) {
    EXPECT_EQ(Decrypt(damaged, key), std::nullopt) << damaged;
  }
  EXPECT_EQ(Decrypt(sealed, "fedcba9876543210"), std::nullopt);
  EXPECT_EQ(Decrypt(sealed, "short"), std::nullopt);
  EXPECT_THROW(Encrypt("text", "short"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
