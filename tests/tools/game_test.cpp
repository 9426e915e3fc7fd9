#include "harness/game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Sends temporary folders to a folder of its own while it lives.
class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() {
    if (const char* before = std::getenv("TMPDIR")) before_ = before;
    setenv("TMPDIR", folder_.path().c_str(), 1);
  }
  OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
  OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;
  ~OwnTemporaryFolder() {
    if (before_) {
      setenv("TMPDIR", before_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  const fs::path& path() const { return folder_.path(); }
  std::ptrdiff_t Count() const { return std::distance(fs::directory_iterator(path()), {}); }

 private:
  const harness::TempDir folder_;
  std::optional<std::string> before_;
};

// A game that is killed never removes its temporary folder, so one on a data folder makes none.
TEST(HarnessGameTest, MakesATemporaryFolderOnlyWithoutADataFolder) {
  const harness::TempDir data;
  const OwnTemporaryFolder temporary;
  {
    harness::Game game;
    game.options.data_dir = data.path();
    game.Start();
    EXPECT_EQ(temporary.Count(), 0);
    EXPECT_EQ(game.files().root(), data.path());
  }
  {
    harness::Game game;
    game.Start();
    EXPECT_EQ(temporary.Count(), 1);
    EXPECT_EQ(game.files().root().parent_path(), temporary.path());
  }
  EXPECT_EQ(temporary.Count(), 0);
}

}  // namespace
