/*
 * Builds the fixed parts of the screen once, then fills them with cards for each arena that is
 * opened and destroys those cards on close. The arena is only read: Refresh carries its state to
 * the cards, cells and meter and plays its cues. Taps go the other way, through MoveFollower, and
 * show when a later Refresh finds a follower's position changed. Cards refer to fighters inside
 * the arena's lists, so those elements must keep their addresses while it is open.
 */
#include "battle/screen/battle_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/enemy_preview.h"
#include "battle/rules/arena.h"
#include "battle/screen/cell_view.h"
#include "battle/screen/damage_meter.h"
#include "battle/screen/effects.h"
#include "battle/screen/enemy_card.h"
#include "battle/screen/role_card.h"
#include "engine/resources.h"

namespace battle {
namespace {

using engine::Node;

constexpr ui::Vec2 kEnemyAreaCenter{0, 420};
constexpr ui::Vec2 kFirstCell{-350, -160};
// Cells are 340 by 344, so this pitch leaves a gap of 10 both ways. Rows run down the canvas,
// hence the negative y: one step each way from the first cell gives (0, -514).
constexpr ui::Vec2 kCellPitch{350, -354};
/// Under the grid: the hint, or else the statistics.
constexpr ui::Rect kFootnote{0, -750, 1048, 108};

}  // namespace

void BattleScreen::OnAttach() {
  node().Add<engine::PointerBlocker>();
  backdrop_ = &ui::AddImage(node(), "Backdrop", engine::kCanvas);
  EnemyListTransform =
      &node().AddChild("EnemyList", ui::Rect::Around(kEnemyAreaCenter, kEnemyAreaSize));
  AddGrid();
  hint_ = &ui::AddLabel(node(), "Hint", kFootnote, {}, ui::kNote);
  retreat_ = &ui::AddButton(node(), "Escape", ui::ButtonAt(0, -872), "逃跑", EscapeBTN).node();
  effects_ = &node().AddChild("Effects").Add<Effects>();
  node().SetActive(false);
}

void BattleScreen::AddGrid() {
  Node& grid = node().AddChild("RoleList");
  for (int cell = 0; cell < kCellCount; ++cell) {
    const ui::Vec2 steps{static_cast<float>(ColumnOf(cell)), static_cast<float>(RowOf(cell))};
    Node& place = grid.AddChild(fmt::format("Cell{}", cell),
                                ui::Rect::Around(kFirstCell + kCellPitch * steps, CellView::kSize));
    cells_[cell] = &place.Add<CellView>(cell);
    // `cell` is captured by value, because the loop variable is gone by the time of a tap.
    ui::MakeButton(place, [this, cell] { MoveREBTN(cell); });
  }
}

void BattleScreen::Open(const Arena& arena, bool with_statistics) {
  // Must come before `arena_` is set, since it nulls that pointer.
  Close();
  arena_ = &arena;
  node().SetActive(true);
  retreat_->SetActive(true);
  // An empty `setting_` differs from every setting, so the first call composes a picture; later
  // calls do so only when the scenery or daylight changes.
  if (const Setting setting = SettingHere(); setting != setting_) {
    setting_ = setting;
    backdrop_->SetIllustration(ComposeBackdrop(setting));
  }
  AddCards();
  if (with_statistics) meter_ = node().AddChild("State", kFootnote).Add<DamageMeter>(arena);
  hint_->node().SetActive(!with_statistics);
  SetEnterRE(nullptr);
  Refresh(0);
}

void BattleScreen::AddCards() {
  for (const EnemyEvent& enemy : arena_->EnemyEventList) {
    const ui::Vec2 slot{static_cast<float>(enemy.ETS.PosX), static_cast<float>(enemy.ETS.PosY)};
    Node& place = EnemyListTransform->AddChild(engine::InstanceName("PreFab/EnemyEvent"),
                                               ui::Rect::Around(slot, kEnemyCardSize));
    place.SetScale(enemy.ETS.Size);
    cards_.push_back(&place.Add<EnemyCard>(enemy));
  }
  for (const RoleEvent& follower : arena_->RoleEventList) {
    Node& place = cells_.at(follower.pos)
                      ->node()
                      .AddChild(engine::InstanceName("PreFab/RoleEvent"),
                                ui::Rect::Around({}, CellView::kSize));
    auto& card = place.Add<RoleCard>(follower);
    ui::MakeButton(place, [this, &card] { BTN(card); });
    cards_.push_back(&card);
    role_cards_.push_back(&card);
  }
}

void BattleScreen::Close() {
  for (FighterCard* card : cards_) card->node().Destroy();
  cards_.clear();
  role_cards_.clear();
  EnterRE = nullptr;
  arena_ = nullptr;
  engine::Destroy(meter_);
  for (CellView* cell : cells_) cell->Clear();
  effects_->Clear();
  hint_->text.clear();
  retreat_->SetActive(false);
}

// Needs an open arena. Cards move to their cells before the cues play, because a cue starts from
// where the portrait is now. Cues play before the cards refresh, so that a flinch tints the
// portrait in this same call. The cues are not used up here: a second call on the same step would
// play them again.
void BattleScreen::Refresh(float frame_time) {
  if (EnterRE && EnterRE->follower().die) SetEnterRE(nullptr);
  for (RoleCard* card : role_cards_) {
    Node& cell = cells_[card->follower().pos]->node();
    if (card->node().parent() != &cell) card->node().SetParent(cell);
  }
  for (const Cue& cue : arena_->cues) Play(cue);
  for (FighterCard* card : cards_) card->Refresh(frame_time);
  const Threats threats = arena_->ThreatenedCells();
  for (int cell = 0; cell < kCellCount; ++cell) cells_[cell]->Refresh(*arena_, threats[cell]);
  if (meter_) meter_->Refresh();
}

FighterCard& BattleScreen::CardOf(const Fighter& fighter) const {
  // Matches by address, not by value. The result is not checked, so the fighter must have a card
  // on this screen.
  return **std::ranges::find(cards_, &fighter, [](FighterCard* card) { return &card->fighter(); });
}

void BattleScreen::Play(const Cue& cue) {
  if (cue.fighter->faded()) return;
  FighterCard& card = CardOf(*cue.fighter);
  const bool ours = std::ranges::find(role_cards_, &card) != role_cards_.end();
  effects_->Float(cue, card.Heart(), card.NameLift(), card.NameRise());
  // `number` names a sound here but is an amount in the cues of damage and healing: 12 plays
  // "SkillSound/12" for a follower and "Sound/12" for an enemy.
  if (cue.kind == Cue::Kind::Skill) {
    engine::PlaySound(fmt::format("{}/{}", ours ? "SkillSound" : "Sound", cue.number));
  } else if (cue.kind == Cue::Kind::Hurt || cue.kind == Cue::Kind::CriticalHurt) {
    card.Flinch();
  } else if (cue.other && !cue.other->faded()) {
    const ui::Color color = cue.kind == Cue::Kind::Mend ? ui::kGood : ours ? ui::kGold : ui::kBad;
    effects_->Shoot(card.Heart(), CardOf(*cue.other).Heart(), color);
  }
}

void BattleScreen::BTN(RoleCard& card) {
  if (card.follower().die) return;
  if (!EnterRE) {
    SetEnterRE(&card);
    return;
  }
  // The tapped follower is sent to the selected one's cell; tapping the selected card again merely
  // lets it go.
  if (EnterRE != &card) MoveFollower(card.follower().number, EnterRE->follower().pos);
  SetEnterRE(nullptr);
}

void BattleScreen::MoveREBTN(int cell) {
  if (!EnterRE) return;
  MoveFollower(EnterRE->follower().number, cell);
  SetEnterRE(nullptr);
}

void BattleScreen::SetEnterRE(RoleCard* card) {
  EnterRE = card;
  // Null matches no card, so it clears every highlight.
  for (RoleCard* each : role_cards_) each->SetSelected(each == card);
  hint_->text =
      card ? "点击空位移动，或点击同伴交换位置" : "点击追随者可以调整站位，近战技能只能在前排使用";
}

}  // namespace battle
