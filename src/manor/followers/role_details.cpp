/*
 * Shows one follower in full and carries out what the player decides about them: level, lock,
 * name, equipment, reset and dismissal. The same screen serves a recruit offer: SetZhaoMu sets
 * recruiting_, which turns the expel button into the recruit button and disables renaming,
 * levelling and the equipment slots. Operations change the follower through role_ and then call
 * Redraw, which repaints from it. Questions to the player return through Later, and a follower who
 * leaves or is recruited ends the screen through OutBTN.
 */
#include "manor/followers/role_details.h"

#include <fmt/core.h>

#include <utility>

#include "battle/tactics.h"
#include "core/ui/services.h"
#include "engine/engine.h"
#include "manor/followers/ids.h"
#include "manor/followers/role_sheet.h"
#include "manor/followers/role_text.h"
#include "manor/followers/rules.h"
#include "manor/followers/widgets.h"
#include "model/level_up.h"
#include "model/roster.h"
#include "model/solo_role.h"
#include "storage_crafting/storage/equipment_change.h"
#include "storage_crafting/storage/equipment_details.h"

namespace manor {
namespace {

/// The building's own frame: the resource bar stays in sight.
constexpr engine::Rect kFrame = engine::Rect::FromEdges(-522, -944, 522, 762);
// Shared by the name and its input field, which take turns being visible.
constexpr engine::Rect kNamePlace{0, 775, 620, 90};
constexpr float kButtonsY = -768;
constexpr float kWideButtonPitch = 320;
constexpr engine::Vec2 kAboveButton{0, 86};
constexpr engine::Rect kTouristHintPlace{0, -455, 900, 60};
/// Under the slots, so that the player can go from one to the next.
constexpr engine::Vec2 kEquipmentCardAt{0, -345};

constexpr std::size_t kLongestNickName = 12;
// From this level on the button only reports the top level and shows no price.
constexpr int kTopLevel = 100;

/// The place of one of the four buttons at the bottom.
constexpr engine::Rect ButtonPlace(int index) {
  // Index 0 to 3 gives x = -369, -123, 123 and 369, which leaves 20 between buttons 226 wide.
  return {(static_cast<float>(index) - 1.5F) * 246, kButtonsY, 226, 100};
}

// A free function, so it still works as a choice after this screen has been destroyed, as in
// DestroyRole.
void CloseDialogue() { core::Dialogue().Close(); }

}  // namespace

void RoleDetails::OnAttach() {
  CenterOnCanvas(node());
  panel_ = &ui::AddPanel(node(), "BackGround", kFrame);
  sheet_ = &panel_->AddChild("Sheet").Add<RoleSheet>();
  AddHeading();
  AddButtons();
}

void RoleDetails::AddHeading() {
  name_ = &ui::MakeButton(ui::AddLabel(*panel_, "Name", kNamePlace, {}, ui::kTitle).node(),
                          [this] { EditNickName(); });
  ui::AddImage(name_->node(), "Quill", {0, 0, 44, 44}, "Follower/Rename");
  name_input_ = &ui::AddInput(*panel_, "NameAndProfession", kNamePlace, "留空则恢复本名");
  name_input_->max_length = kLongestNickName;
  name_input_->on_end_edit = [this](const std::string& typed) { SetNickName(typed); };
  // Hidden until EditNickName swaps it with the label.
  name_input_->node().SetActive(false);

  lock_ = &ui::AddIconButton(*panel_, "Lock", {-410, 765, 140, 120}, {}, {}, [this] { LockBTN(); });
  ui::AddIconButton(*panel_, "Talk", {410, 765, 140, 120}, "Follower/Talk", "交谈",
                    [this] { ZhuanZhi(); });
}

void RoleDetails::AddButtons() {
  expel_ = &ui::AddButton(
      *panel_, "Expel", ButtonPlace(0), "驱逐", [this] { DestroyRoleBTN(); },
      ui::Emphasis::kDanger);
  tactics_ = &ui::AddButton(*panel_, "Tactics", ButtonPlace(1), "战术", [this] { TecBTN(); });
  level_up_ = &ui::AddButton(
      *panel_, "LevelUp", ButtonPlace(2), "升级", [this] { LevelUp(); }, ui::Emphasis::kPrimary);
  level_price_ = &AddPriceTag(level_up_->node(), "ExpObj", kAboveButton, core::Resource::Spirit);
  ui::AddButton(*panel_, "OutBTN", ButtonPlace(3), "返回", [this] { OutBTN(); });
}

// An offer gets no slot handler, so recruiting_ must be settled before this runs.
void RoleDetails::Set(model::RolePtr role, engine::Action on_closed) {
  role_ = std::move(role);
  on_closed_ = std::move(on_closed);
  if (!recruiting_) sheet_->on_slot = [this](model::Slot slot) { SetEquipmentBTN(slot); };
  Redraw();
}

void RoleDetails::SetZhaoMu(model::RolePtr offer, engine::Action on_closed) {
  // Comes before Set, because both Set and the Redraw inside it depend on it.
  recruiting_ = true;
  Set(std::move(offer), std::move(on_closed));
  // Three wide buttons replace the row of four. For an offer without a profession the tactics and
  // recruit buttons are hidden, so the way back moves to the middle.
  tactics_->node().Place(ui::ButtonAt(-kWideButtonPitch, kButtonsY));
  expel_->node().Place(ui::ButtonAt(0, kButtonsY));
  panel_->At("OutBTN").Place(
      ui::ButtonAt(role_->HasProfession() ? kWideButtonPitch : 0, kButtonsY));
  expel_->node().SetActive(role_->HasProfession());
  ui::SetLabel(*expel_, "招募");
  ui::SetEmphasis(*expel_, ui::Emphasis::kPrimary);
  AddPriceTag(expel_->node(), "ExpelObj", kAboveButton, core::Resource::Gold)
      .Set(RecruitPrice(role_->Grade));
  // A tourist has no recruit button: point to the one way in, where its skills would be.
  if (!role_->HasProfession()) {
    ui::AddLabel(*panel_, "TouristHint", kTouristHintPlace,
                 fmt::format("点击右上角的“交谈”即可招募，需要{}金币", RecruitPrice(role_->Grade)),
                 ui::kHeading);
  }
}

void RoleDetails::Redraw() {
  sheet_->Show(*role_);

  auto& name = *name_->node().Get<engine::Text>();
  name.text = ShownName(*role_);
  engine::Node& quill = name_->node().At("Quill");
  quill.SetActive(!recruiting_ && role_->HasProfession());
  // Follows the drawn width of the name, so it must come after the text is set.
  quill.position.x = name.InkRect().right() + quill.size.x;

  lock_->node().At<engine::Image>("Image").SetSprite(role_->Lock ? "Storage/Lock"
                                                                 : "Storage/Unlocked");
  ui::SetLabel(*lock_, role_->Lock ? "已锁定" : "未锁定");
  tactics_->node().SetActive(role_->HasProfession());
  ShowLevelUp();
}

void RoleDetails::ShowLevelUp() {
  level_up_->node().SetActive(!recruiting_ && role_->HasProfession());
  if (!level_up_->node().active()) return;
  const bool at_top = role_->Level >= kTopLevel;
  const bool at_cap = model::AtLevelCap(*role_);
  // The top level takes precedence over a level cap, and the price shows only when neither
  // applies.
  ui::SetLabel(*level_up_, at_top ? "满级" : at_cap ? "进阶" : "升级");
  level_price_->node().SetActive(!at_top && !at_cap);
  level_price_->Set(LevelUpPrice(role_->Level));
}

// Wraps an operation for a dialogue or window that may outlive this screen. The handle is tested
// when the action runs, so a late answer does nothing once the screen is gone.
engine::Action RoleDetails::Later(void (RoleDetails::*operation)()) {
  return [screen = engine::Handle(*this), operation] {
    if (screen) (screen.get()->*operation)();
  };
}

void RoleDetails::OutBTN() {
  core::ClearTip();
  // The roster is in order before on_closed_ lets the opener redraw.
  model::RoleSort();
  node().Destroy();
  if (on_closed_) on_closed_();
}

void RoleDetails::LevelUp() {
  core::Manage& game = core::Game();
  // Taken before the level rises; reading it afterwards would charge for the next level.
  const std::int64_t price = LevelUpPrice(role_->Level);
  if (game.field) return core::NewTip("请先返回庄园进行升级操作");
  if (role_->Level >= game.WordLevel) return core::NewTip("当前等级不可提升");
  if (game.Exp < price) return core::NewTip("经验不足");
  // Nothing is charged on a false result. Redraw is handed over as well, for a change that is not
  // finished when the call returns.
  if (!model::LevelUp(role_, Later(&RoleDetails::Redraw))) return;
  game.ChangeExp(-price);
  Redraw();
}

void RoleDetails::TecBTN() {
  // Puts away an open equipment card before the tactics window appears.
  CloseEquipmentCard();
  battle::OpenTactics(*core::Game().MiniGame, role_);
}

// Locking happens at once; only unlocking asks first, since it opens the way to dismissal.
void RoleDetails::LockBTN() {
  if (!role_->Lock) return ToggleLock();
  core::Confirm("是否取消锁定？\n取消锁定后追随者将可以被遣散", Later(&RoleDetails::ToggleLock));
}

void RoleDetails::ToggleLock() {
  role_->Lock = !role_->Lock;
  role_->SetCP();
  Redraw();
}

void RoleDetails::SetEquipmentBTN(model::Slot slot) {
  // At most one card is open, so tapping another slot replaces it.
  CloseEquipmentCard();
  const model::PiecePtr& piece = role_->Worn(slot);
  // A bare slot still holds a piece, one that reports itself empty; it leads straight to the
  // choice of equipment.
  if (piece->IsEmpty()) {
    return storage::OpenEquipmentChange(role_, slot, Later(&RoleDetails::Redraw));
  }
  storage::EquipmentDetails& card = storage::kEquipmentDetails.Instantiate(node());
  card.node().position = kEquipmentCardAt;
  card.Set(piece, role_, slot, Later(&RoleDetails::Redraw));
}

void RoleDetails::CloseEquipmentCard() {
  // Does nothing when no card is open.
  if (auto* card = storage::kEquipmentDetails.FindIn(node())) card->OutBTN();
}

// Offers and followers without a profession cannot be renamed, though their name can be tapped
// too.
void RoleDetails::EditNickName() {
  if (recruiting_ || !role_->HasProfession()) return;
  name_input_->SetText(role_->GetRoleName());
  name_input_->node().SetActive(true);
  name_->node().SetActive(false);
  // Focus goes to the field only once it is active.
  engine::Current().input().Focus(name_input_);
}

void RoleDetails::SetNickName(const std::string& typed) {
  // Empty input is stored as it is, and the field's hint promises the original name for it.
  role_->RoleNickName = typed;
  name_input_->node().SetActive(false);
  name_->node().SetActive(true);
  Redraw();
}

void RoleDetails::ZhuanZhi() {
  // For an offer this button leads to the recruit question, the only way in for one without a
  // profession, whose recruit button is hidden.
  if (recruiting_) return DestroyRoleBTN();
  core::ClearTip();
  core::Dialogue()
      .Open(ShownName(*role_), "庄园主大人，请问您需要干什么？")
      .SetPortrait(role_->Sprite())
      .Choice("我需要你遗忘一些事情", Later(&RoleDetails::AskToReset))
      .Choice("庄园现在不需要你了，后会有期", Later(&RoleDetails::DestroyRoleBTN))
      .Choice("返回", CloseDialogue);
}

// Refuses before asking, so the question only appears when a book is in stock and the follower is
// unlocked.
void RoleDetails::AskToReset() {
  const core::Item& book = core::Consumable(kBookOfOblivion);
  if (book.GetValue() <= 0) return core::NewTip("【遗忘之书】不足");
  if (role_->Lock) return core::NewTip("请先解除锁定后进行该操作");
  core::DeFine(Later(&RoleDetails::ResetRole),
               "你确定要重置该追随者吗？该操作需要消耗【" + book.ItemName + "】x1");
}

void RoleDetails::ResetRole() {
  CloseDialogue();
  // The redraw and the closing of the question depend on a successful reset.
  if (!Reset(*role_)) return;
  Redraw();
  core::CloseDeFine();
}

// Doubles as the recruit button. For a follower already owned, story followers, locked ones and
// expedition members are turned away before the question is put.
void RoleDetails::DestroyRoleBTN() {
  if (recruiting_) return core::Confirm("你确定要招募该追随者吗？", Later(&RoleDetails::AddRole));
  if (role_->NoDelete) return core::NewTip("剧情追随者不可驱逐。");
  if (role_->Lock) return core::NewTip("请先取消锁定后进行该操作。");
  if (role_->TanXian) return core::NewTip("该追随者在探险队伍中，不可驱逐。");
  core::Confirm("你确定要驱逐该追随者吗？", Later(&RoleDetails::DestroyRole));
}

void RoleDetails::DestroyRole() {
  // The farewell is fetched first and moved into a dialogue that opens after this screen has
  // closed.
  std::string farewell = Dismiss(role_);
  OutBTN();
  core::Dialogue().Open("追随者的回馈", std::move(farewell)).Choice("确定", CloseDialogue);
}

void RoleDetails::AddRole() {
  // A failed recruitment leaves the offer on screen.
  if (Recruit(role_)) OutBTN();
}

}  // namespace manor
