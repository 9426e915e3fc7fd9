// The tabs of achievements, help and reputation.

#include <fmt/core.h>

#include "atlas/entries.h"
#include "engine/resources.h"

namespace atlas {
namespace {

/// By `Collection::Type`.
constexpr const char* kCategories[] = {"剧情成就", "探索成就", "实力的证明", "工坊成就",
                                       "光辉事迹"};
/// The category whose achievements are listed only once they are earned.
constexpr int kSecretCategory = 4;

Detail EarnedDetail(const core::Collection& earned) {
  // An `Im` of 0 means that the achievement has no picture number of its own, and its id is used
  // instead.
  Detail detail{earned.MiaoShu, fmt::format("CollectionImage/{}",
                                            earned.Im != 0 ? earned.Im : earned.CollectionID)};
  if (earned.Year > 0) {
    // `Moon` counts from 0, so 0 is printed as month 1. A year of 0 leaves the date out.
    detail.text +=
        fmt::format("\n你在{}年{}月{}日获得了该成就", earned.Year, earned.Moon + 1, earned.Day);
  }
  return detail;
}

/// Reads the help texts.
std::vector<ShuoMing> ShuoMingJsonLoad() {
  return engine::LoadRecord<ShuoMingJsonList>("ShuoMings").allShuoMings;
}

// An achievement not yet earned hides its name but shows its description as a hint. In the secret
// category it is left out altogether, so the list doesn't even betray how many remain.
Entries CollectionBTN(int category) {
  Entries entries;
  for (const core::Collection& achievement : core::Game().CollectionList) {
    if (achievement.Type != category) continue;
    if (achievement.Have) {
      entries.push_back({achievement.Name, EarnedDetail(achievement)});
    } else if (category != kSecretCategory) {
      entries.push_back(
          {.label = "未获得", .detail = Detail{achievement.MiaoShu}, .unknown = true});
    }
  }
  return entries;
}

}  // namespace

Entries CollectionAllBTN() {
  Entries entries;
  for (int category = 0; const char* name : kCategories) {
    // Captured by value, because the counter moves on right after this and is gone when the loop
    // ends, long before a tap calls the lambda.
    entries.push_back({name, Detail{}, [category] { return CollectionBTN(category); }});
    ++category;
  }
  return entries;
}

Entries ShuoMingBTN() {
  Entries entries;
  for (const ShuoMing& help : ShuoMingJsonLoad()) {
    entries.push_back({help.ShuoMingName, Detail{help.ShuoMingMiaoShu}});
  }
  return entries;
}

Entries PretigeBTN() {
  Entries entries;
  for (const core::Prestige& faction : core::Game().PrestigeList) {
    // Only exactly 0 hides a faction; a negative reputation is still listed.
    if (faction.Value == 0) continue;
    entries.push_back(
        {faction.Name, Detail{fmt::format("<size=50>{}</size>\n\n{}\n\n{}", faction.Name,
                                          faction.GetLevel(), faction.MiaoShu),
                              fmt::format("Speaker/Quartermaster{}", faction.PrestigeID)}});
  }
  return entries;
}

}  // namespace atlas
