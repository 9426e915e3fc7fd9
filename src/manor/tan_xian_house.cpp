// The expedition's camp: twelve slots, and the picker that fills one.

#include <fmt/core.h>

#include <array>
#include <string>
#include <vector>

#include "core/manage.h"
#include "core/ui/building_panel.h"
#include "core/ui/widgets.h"
#include "manor/followers/role_grid.h"
#include "manor/followers/role_ui.h"
#include "manor/manor.h"
#include "model/state.h"

namespace manor {
namespace {

using model::kExpeditionSlots;
using model::ProfessionKind;
using enum model::ProfessionKind;

/// The kind of profession that each slot asks for, row by row.
// clang-format off
constexpr std::array<ProfessionKind, kExpeditionSlots> kTypeList{
    Tank,             Tank,             Healer,           Healer,
    MagicAttacker,    MagicAttacker,    MagicAttacker,    Technique,
    PhysicalAttacker, PhysicalAttacker, PhysicalAttacker, Technique};
// clang-format on
constexpr std::array kSlotNames{"坦克", "治疗", "法术输出", "物理输出", "技巧"};

constexpr int kColumns = 4;
constexpr engine::Vec2 kSlotPitch{240, 325};
constexpr float kFirstRowY = 200;

// The kind's number is the index, so `kSlotNames` has to keep the order of `ProfessionKind`; `at`
// throws for a kind that has no name.
const char* SlotName(int slot) { return kSlotNames.at(static_cast<int>(kTypeList.at(slot))); }

// A hybrid fits the slots of both sorts of attacker, 4 to 6 and 8 to 10, but no tank, healer or
// technique slot. A follower without a profession fits nowhere.
bool Fits(const model::SoloRole& role, ProfessionKind wanted) {
  if (!role.HasProfession()) return false;
  const bool attacker = wanted == MagicAttacker || wanted == PhysicalAttacker;
  return role.Kind() == wanted || (attacker && role.Kind() == Hybrid);
}

std::vector<model::RolePtr> CandidatesFor(int slot) {
  std::vector<model::RolePtr> candidates;
  for (const model::RolePtr& role : model::State().SoloRoleList) {
    if (!role->TanXian && Fits(*role, kTypeList.at(slot))) candidates.push_back(role);
  }
  return candidates;
}

std::string Summary(const model::TanXianTeam& team) {
  std::string haul = "无掉落";
  if (const auto window = team.Haul()) {
    // `high` is exclusive: a window from 10 to 15 is shown as 10-14.
    haul = fmt::format("最高可掉落{0}阶装备，装备等级{1}-{2}", window->tiers, window->low,
                       window->high - 1);
  }
  // The efficiency is the filled share of the twelve slots, cut to a whole percentage: five
  // members give 500 / 12 = 41%.
  return fmt::format("队伍CP：{0}  平均CP：{1}  获取效率：{2}%\n掉落装备:", team.AllCP, team.AverCP,
                     team.SRList.size() * 100 / kExpeditionSlots) +
         haul + fmt::format("\n今天在线时间：{0}分钟", core::Game().DayGameTime);
}

// The cards and the summary are built once in `OnAttach`; after a change to the team, `Set`
// refreshes them in place. The team itself lives in the model, and the component holds only
// pointers to what it shows.
class TanXianHouse : public engine::Component {
 public:
  void OnAttach() override {
    constexpr ui::Rect kSummary{0, 575, 960, 230};
    ui::AddBox(node(), "SummaryBack", kSummary, ui::kWell);
    summary_ = &ui::AddLabel(node(), "ShouYi", kSummary.Inset(26), {}, ui::kBody, ui::Align::kLeft);
    ui::AddLabel(node(), "Help", {0, 405, 960, 90},
                 "队员每天带回一次收获，同时仍可出战。点击空位派遣，点击队员召回。", ui::kNote);
    for (int slot = 0; slot < kExpeditionSlots; ++slot) AddSlot(slot);
    Set();
  }

 private:
  static model::TanXianTeam& team() { return model::State().TXTeam; }

  void AddSlot(int slot) {
    const int row = slot / kColumns;
    // Centres the columns at -360, -120, 120 and 360; the rows lie at 200, -125 and -450.
    const float x = kSlotPitch.x * (static_cast<float>(slot % kColumns) - (kColumns - 1) / 2.0f);
    const float y = kFirstRowY - kSlotPitch.y * static_cast<float>(row);
    RoleUI& card = kRole.Instantiate(node());
    card.node().name = fmt::format("Slot{}", slot);
    card.node().position = {x, y};
    card.button().Bind([this, slot] { TapSlot(slot); });
    cards_.at(slot) = &card;
    ui::AddLabel(node(), "Kind", {x, y - kRoleCardSize.y / 2 - 26, kRoleCardSize.x, 44},
                 SlotName(slot), ui::kSmall.In(ui::kGold));
  }

  /// Shows the team.
  void Set() {
    for (int slot = 0; slot < kExpeditionSlots; ++slot) {
      if (const model::RolePtr member = team().At(slot)) {
        cards_.at(slot)->Set(member);
      } else {
        cards_.at(slot)->TanXianClear(static_cast<int>(kTypeList.at(slot)));
      }
    }
    summary_->text = Summary(team());
  }

  void TapSlot(int slot) {
    if (!team().At(slot)) return OpenRoleList(slot);
    team().Release(slot);
    Set();
  }

  void OpenRoleList(int slot) {
    // Closing comes last, since it destroys the picker together with the grid that was given this
    // callback.
    const auto post = [this, slot](const model::RolePtr& role) {
      team().Post(role, slot);
      Set();
      CloseRoleList();
    };
    // The picker says which place it fills, since the list alone doesn't.
    engine::Node& picker = node().AddChild("GoWarRoleList", core::kHouseContent);
    picker.Add<engine::Box>(ui::kWell);
    picker.Add<engine::PointerBlocker>();
    constexpr float kHintHeight = 80;
    const engine::Rect place = core::kHouseContent;
    ui::AddLabel(picker, "Hint", {0, (place.h - kHintHeight) / 2, place.w, kHintHeight},
                 fmt::format("点击一位追随者，派往【{}】位置", SlotName(slot)), ui::kNote);
    // The hint takes 80 units at the top, so the grid's centre moves down by 40. The candidates
    // are passed as a function, which lets the grid ask for the current ones.
    AddRoleGrid(picker, "RoleGrid", {0, -kHintHeight / 2, place.w, place.h - kHintHeight},
                {.roles = [slot] { return CandidatesFor(slot); },
                 .on_tap = post,
                 .empty_text = fmt::format("没有空闲的{}型追随者。", SlotName(slot))});
    core::Game().House->SetLevel(SlotName(slot));
    // While the picker is open, leaving closes just the picker and not the building.
    core::Game().House->SetExit([this] { CloseRoleList(); });
  }

  // Both ways out of the picker, choosing a follower and leaving, end here, so that the panel's
  // level text and exit handler are reset together with it.
  void CloseRoleList() {
    node().At("GoWarRoleList").Destroy();
    core::Game().House->SetLevel({});
    core::Game().House->SetExit({});
  }

  // Not owned: the cards belong to the node tree. Indexed by slot, and null until `AddSlot` has
  // run.
  std::array<RoleUI*, kExpeditionSlots> cards_{};
  engine::Text* summary_ = nullptr;
};

constexpr engine::Template<TanXianHouse> kTanXian{"PreFab/TanXian"};

}  // namespace

void TanXianBTN() { kTanXian.Instantiate(core::InHouse({.title = "探险队伍"})); }

}  // namespace manor
