/*
 * Walks each dungeon script as a graph in which pages are nodes and the choices that turn to
 * another page are edges. One walk from page 0 follows gated choices too and shows that no page is
 * stranded; a second walk from each page, along choices without needs, shows that a team that
 * meets no need still gets to a clear.
 */
#include <algorithm>

#include "content/content_test.h"
#include "core/ui/dialogue_box.h"
#include "field/fu_ben.h"

namespace {

using field::Outcome;
using DungeonContent = ContentTest;

constexpr int kDungeonCount = 5;

/// The pages that can follow `start`, itself included. `gated` also takes choices with needs.
std::set<int> PagesFrom(const field::FuBen& script, int start, bool gated) {
  std::set<int> reached;
  for (std::vector<int> frontier{start}; !frontier.empty();) {
    const int page = frontier.back();
    frontier.pop_back();
    // A page seen before is skipped, so scripts that loop back still end the walk; a page number
    // outside the list is dropped without a failure.
    if (!engine::InRange(script.FuBenStageList, page) || !reached.insert(page).second) continue;
    for (const field::FuBenContent& choice : script.FuBenStageList[page].FuBenContentList) {
      const bool turns =
          choice.ContentType == Outcome::NextPage || choice.ContentType == Outcome::Battle;
      if (turns && (gated || choice.NeedList.empty())) frontier.push_back(choice.NextStage);
    }
  }
  return reached;
}

bool AnyTeamCanClearFrom(const field::FuBen& script, int start) {
  const auto clears = [](const field::FuBenContent& choice) {
    return choice.ContentType == Outcome::Clear && choice.NeedList.empty();
  };
  // PagesFrom returns only pages inside the list, so they can index it directly.
  return std::ranges::any_of(PagesFrom(script, start, false), [&](int page) {
    return std::ranges::any_of(script.FuBenStageList[page].FuBenContentList, clears);
  });
}

TEST_F(DungeonContent, EveryPageCanBeReachedAndLeadsToTheClear) {
  for (int id = 0; id < kDungeonCount; ++id) {
    const field::FuBen script = field::LoadFuBen(id);
    EXPECT_EQ(script.FuBenId, id);
    const std::set<int> reached = PagesFrom(script, 0, true);
    for (int page = 0; page < std::ssize(script.FuBenStageList); ++page) {
      SCOPED_TRACE(fmt::format("FuBen{}.json, page {}", id, page));
      EXPECT_TRUE(reached.contains(page));
      EXPECT_TRUE(AnyTeamCanClearFrom(script, page));
      const auto& choices = script.FuBenStageList[page].FuBenContentList;
      EXPECT_LE(std::ssize(choices), core::DialogueBox::kChoiceCount);
      for (const field::FuBenContent& choice : choices) {
        // Checked whatever the ContentType: a choice that turns no page or starts no battle still
        // needs both numbers to be existing rows.
        ExpectRow("NextStage", choice.NextStage, script.FuBenStageList);
        ExpectRow("ContentID", choice.ContentID, game().EnemyTeamList);
      }
    }
  }
}

}  // namespace
