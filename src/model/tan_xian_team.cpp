/*
 * Keeps the expedition members and their slots in two parallel lists sorted by slot, and derives
 * from their average power what a haul may contain. `Post` and `Release` change both lists at one
 * index and then recompute the power that `Haul` reads. `Load` rebuilds the team through `Post`,
 * so the roster must be filled first.
 */
#include "model/tan_xian_team.h"

#include <algorithm>
#include <utility>

#include "model/arithmetic.h"
#include "model/state.h"

namespace model {
namespace {

/// The average power at which each tier joins the haul.
constexpr int kFirstTierPower = 300;
constexpr int kSecondTierPower = 1250;
constexpr int kThirdTierPower = 2450;
constexpr int kFourthTierPower = 4000;

void SumPower(TanXianTeam& team) {
  team.AllCP = 0;
  for (const RolePtr& member : team.SRList) AddSaturating(team.AllCP, member->CP);
  team.AverCP =
      team.SRList.empty() ? 0 : RoundRatio(team.AllCP, static_cast<int>(team.SRList.size()));
}

}  // namespace

void TanXianTeam::Post(RolePtr role, int slot) {
  // Runs before the flag is set; the other way round, reposting a follower to its own slot would
  // leave `TanXian` false.
  Release(slot);
  role->TanXian = true;
  // Found before either insert, so both lists use the same index: slot 5 among 1, 4 and 7 goes to
  // index 2.
  const auto index = std::ranges::upper_bound(PosList, slot) - PosList.begin();
  SRList.insert(SRList.begin() + index, std::move(role));
  PosList.insert(PosList.begin() + index, static_cast<std::uint8_t>(slot));
  SumPower(*this);
}

void TanXianTeam::Release(int slot) {
  const auto index = std::ranges::find(PosList, slot) - PosList.begin();
  if (index == std::ssize(PosList)) return;
  SRList[index]->TanXian = false;
  SRList.erase(SRList.begin() + index);
  PosList.erase(PosList.begin() + index);
  SumPower(*this);
}

RolePtr TanXianTeam::At(int slot) const {
  const auto index = std::ranges::find(PosList, slot) - PosList.begin();
  return index == std::ssize(PosList) ? nullptr : SRList[index];
}

std::optional<HaulWindow> TanXianTeam::Haul() const {
  if (AverCP < kFirstTierPower) return std::nullopt;
  const int world = core::Game().WordLevel;
  const int top = world + 3;
  if (AverCP < kSecondTierPower) {
    // An average of 850 in world 20 gives a `low` of 10 and a `high` of 17.
    const int low = std::min(world, RoundRatio(AverCP, 85));
    return HaulWindow{1, low, std::max(low + 1, std::min(top, RoundRatio(AverCP, 50)))};
  }
  const auto window = [&](int tiers, int start_power, int start_level) {
    // An average of 2000 gives level 750 / 150 + 15 = 20; in world 18 the window is then 18 to 21,
    // with 21 excluded.
    const int level = RoundRatio(AverCP - start_power, 150) + start_level;
    return HaulWindow{tiers, std::min(world, level), std::min(top, level + 10)};
  };
  if (AverCP < kThirdTierPower) return window(2, kSecondTierPower, 15);
  // Both upper bands count from the same start, so passing 4000 adds a tier without a jump in
  // levels.
  return window(AverCP < kFourthTierPower ? 3 : 4, kThirdTierPower, 23);
}

std::vector<std::int16_t> TanXianTeam::Save() const {
  std::vector<std::int16_t> pairs;
  for (std::size_t i = 0; i < SRList.size(); ++i) {
    pairs.push_back(SRList[i]->Number);
    pairs.push_back(PosList[i]);
  }
  return pairs;
}

void TanXianTeam::Load(const std::vector<std::int16_t>& pairs) {
  *this = {};
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] >= 0) Post(State().SoloRoleList.at(pairs[i]), pairs[i + 1]);
  }
}

}  // namespace model
