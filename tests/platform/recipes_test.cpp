/*
 * Writes small recipe files into a temporary folder and loads an art book and a sound book from
 * them. Both books have to keep the good entries and list the faulty ones in faults(), so that a
 * bad entry or a broken file does not cost the rest.
 */
#include <gmock/gmock.h>

#include "harness/temp_dir.h"
#include "platform/art/art_book.h"
#include "platform/data_dir.h"
#include "platform/sound/sound_book.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RecipeFiles : public testing::Test {
 protected:
  void Put(std::string_view name, std::string_view text) {
    ASSERT_TRUE(DataDir(temp.path()).Write(name, text));
  }
  harness::TempDir temp;
};

TEST_F(RecipeFiles, FaultyArtIsNamedAndTheRestKept) {
  Put("icons.json", R"({"wolf": "<path/>"})");
  Put("palettes.json", R"({"frost": "#ffffff #0000ff"})");
  Put("art/a.json", R"({"E/10": "wolf frost disc +wolf", "E/2": "wolf frost", "X": "wulf frost",
                        "Y": "wolf pink", "Z": "wolf frost plate"})");
  Put("art/b.json", R"({"E/2": "wolf frost"})");
  Put("art/c.json", "{");
  const ArtBook art(temp.path(), temp.path() / "icons.json");
  // E/2 comes before E/10 because the number counts; as text, "1" would sort before "2". E/2 is
  // listed once although b.json defines it again.
  EXPECT_THAT(art.PathsStartingWith(""), ElementsAre("E/2", "E/10"));
  EXPECT_THAT(art.faults(), ElementsAre(R"(a.json: "X": unknown icon "wulf")",
                                        R"(a.json: "Y": unknown palette "pink")",
                                        R"(a.json: "Z": unknown backing "plate")",
                                        R"(b.json: "E/2": defined twice)", StartsWith("c.json: ")));
}

TEST_F(RecipeFiles, SoundsAreParsedBorrowedOrRefused) {
  Put("s.json", R"({"A": "sine 400>200 0.5, noise 900 0.25 at=0.75", "B": "=A", "C": "=Z",
                    "D": "sine 0 1", "E": "sine 400 1 loud=2"})");
  const SoundBook book(temp.path());
  ASSERT_TRUE(book.Find("B"));
  // B borrows A, whose sweep ends at 0.5 s and whose noise runs from 0.75 to 0.75 + 0.25 = 1 s.
  // That is one second of samples, give or take one for rounding.
  EXPECT_NEAR(Synthesize(*book.Find("B")).size(), kSampleRate, 1);
  EXPECT_THAT(book.faults(), ElementsAre(StartsWith(R"(s.json: "C")"), StartsWith(R"(s.json: "D")"),
                                         StartsWith(R"(s.json: "E")")));
}

}  // namespace
}  // namespace platform
