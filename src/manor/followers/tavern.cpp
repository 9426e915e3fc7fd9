/*
 * Fills the tavern with the living followers and opens the recruiting window from its function
 * button. The cards are rebuilt from the offers in the game state. A tapped card hands its offer
 * to the detail screen, whose callback brings the window back and renews both the cards and the
 * roster behind it. A paid refresh replaces the offers, takes the gold and rebuilds the cards.
 */
#include <fmt/core.h>

#include <utility>

#include "core/ui/services.h"
#include "engine/numeric.h"
#include "manor/followers/followers.h"
#include "manor/followers/role_details.h"
#include "manor/followers/role_grid.h"
#include "manor/followers/role_roughly.h"
#include "manor/followers/role_text.h"
#include "manor/followers/role_ui.h"
#include "manor/followers/rules.h"
#include "manor/followers/widgets.h"
#include "manor/interiors.h"
#include "model/roster.h"
#include "model/state.h"

namespace manor {
namespace {

using engine::Node;

constexpr int kOfferCount = 3;
constexpr float kOfferPitch = 316;
constexpr float kOfferScale = 1.3F;
constexpr float kHintSeconds = 3;

// Finds the grid by the name that InPub gives it, so the two names must agree. Without such a grid
// nothing happens.
void RefreshRoster() {
  if (auto* grid = core::Game().HouseTransForm->Find<RoleGrid>("RoleList")) grid->Refresh();
}

/// The window with the three offers, "Offer0" to "Offer2", and the paid refresh.
class RecruitPanel : public engine::Component {
 public:
  void OnAttach() override {
    CenterOnCanvas(node());
    Node& window = ui::AddWindow(node(), {0, -60, 1000, 980}, "招募");
    offers_ = &window.AddChild("Recruit", {0, 170, 0, 0});
    ui::AddLabel(window, "Hint", {0, -215, 900, 44}, "点击卡片查看并招募，每天都会有新的人来",
                 ui::kNote);
    Node& refresh = ui::AddButton(window, "RecruitBTN", ui::ButtonAt(-200, -395), "刷新", [this] {
                      AskToRefresh();
                    }).node();
    AddPriceTag(refresh, "Price", {0, 86}, core::Resource::Gold).Set(kRefreshPrice);
    ui::AddButton(window, "Cancel", ui::ButtonAt(200, -395), "返回", [this] { node().Destroy(); });
    PubRoleUpdata();
  }

 private:
  /// Shows the offers.
  void PubRoleUpdata() {
    const std::vector<model::RolePtr>& offers = model::State().PubRuleList;
    // The terms and price tags are children of this node too, so they go together with the old
    // cards.
    offers_->DestroyChildren();
    for (int i = 0; i < kOfferCount; ++i) {
      // The three cards stand at x = -316, 0 and 316.
      const float x = static_cast<float>(i - 1) * kOfferPitch;
      auto& card = offers_->AddChild(fmt::format("Offer{}", i), {x, 0, 0, 0}).Add<RoleUI>();
      card.node().SetScale(kOfferScale);
      // The role is read at the tap, not here, so binding before Set works. A card left without an
      // offer passes null, which NewBTN answers with a tip.
      card.button().Bind([this, &card] { NewBTN(card.soloRole()); });
      if (!engine::InRange(offers, i)) continue;
      card.Set(offers[i]);
      AddTerms(*offers[i], x);
    }
  }

  void AddTerms(const model::SoloRole& offer, float x) {
    ui::AddLabel(*offers_, "Terms", {x, -225, kOfferPitch - 20, 100},
                 ProfessionName(offer) + "\n" + GradeLine(offer), ui::kBody.Sized(34));
    // A tourist costs the same; its detail screen says how to take it on.
    AddPriceTag(*offers_, "Price", {x, -312}, core::Resource::Gold).Set(RecruitPrice(offer.Grade));
  }

  /// Opens an offer's detail screen.
  void NewBTN(const model::RolePtr& offer) {
    if (!offer) return core::NewTip("该位置还没有追随者");
    // Out of the way, so that its shade does not dim the gold in the resource bar.
    node().SetActive(false);
    // The window is hidden rather than destroyed because this callback still uses it.
    kRoleDetails.Instantiate(*core::Game().HouseTransForm).SetZhaoMu(offer, [this] {
      node().SetActive(true);
      PubRoleUpdata();
      RefreshRoster();
    });
  }

  void AskToRefresh() {
    // Checked before the question, so a player who cannot pay is not asked. Exactly 200 gold is
    // enough; 199 is not.
    if (core::Game().Glod < kRefreshPrice) return core::NewTip("金币不足");
    if (!HasGiftedOffer()) return Refresh();
    // The handle guards against the window being closed before the answer comes.
    core::Confirm("出现高品质追随者，是否继续刷新？", [panel = engine::Handle(*this)] {
      if (panel) panel->Refresh();
    });
  }

  // Does not look at the gold itself; AskToRefresh does that beforehand.
  void Refresh() {
    model::NomalPubRole();
    core::Game().ChangeGlod(-kRefreshPrice);
    PubRoleUpdata();
  }

  Node* offers_ = nullptr;
};

constexpr engine::Template<RecruitPanel> kRecruitBackground{"PreFab/RecruitBackground"};

}  // namespace

void InPub() {
  Node& content = core::InHouse(
      {.title = "酒馆", .level = "Lv：1", .function_label = "招募", .on_function = [] {
         kRecruitBackground.Instantiate(*core::Game().HouseTransForm);
       }});
  AddTavernInterior(content);
  AddRoleGrid(content, "RoleList", kTavernFloor,
              {.roles = LivingRoles,
               .on_tap = [](const model::RolePtr& role) { OpenRoleRoughly(role, RefreshRoster); },
               .empty_text = "酒馆里还没有你的追随者。\n去议事厅见见访客，或者点击下方的“招募”。"});
  if (!model::State().DieRoleList.empty()) {
    core::NewPoint("提示：有死亡的追随者在祭坛中等待复活", kHintSeconds);
  }
}

}  // namespace manor
