/*
 * Draws one follower card, which is either occupied or vacant. OnAttach() creates the widgets,
 * keeps pointers to them and ends in Clear(), so a new card is a complete vacant one before
 * anybody calls Set(). Set() and Clear() write the same widgets, and whatever one changes the
 * other has to put back. The fight number is separate: Clear() removes it, but Set() leaves it as
 * it was.
 */
#include "manor/followers/role_ui.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "manor/followers/role_text.h"
#include "model/solo_role.h"

namespace manor {
namespace {

// Indexed by the `type` given to TanXianClear(); at() throws for one outside 0 to 4.
constexpr std::array kSlotEmblems = {"EventRole/Tank", "EventRole/Reply", "EventRole/AP",
                                     "EventRole/AD", "EventRole/Tec"};

/// Seven characters at full size, with a margin to the card's frame.
constexpr float kNameWidth = 204;
// Used both to measure the name and to draw it. If the two differed, a name cut to fit could still
// overflow.
constexpr float kNameSize = 28;
/// Five characters, so that an empty card's sentence breaks between words.
constexpr float kVacancyWidth = 150;

/// A card whose frame's colour glows down from its top.
ui::BoxStyle Framed(const ui::Color& frame) {
  constexpr float kGlow = 0.22f;
  // Adds 22% of the frame's colour to kNight, channel by channel: a frame channel of 0.5 adds
  // 0.11.
  const ui::Color glow{ui::kNight.r + frame.r * kGlow, ui::kNight.g + frame.g * kGlow,
                       ui::kNight.b + frame.b * kGlow};
  return {glow, ui::kCard.bottom, frame, 4, ui::kCard.radius};
}

/// The name over the power, a long name cut short on one line.
std::string CardText(const model::SoloRole& role) {
  // The name must stay on one line, because the label has to hold the power below it.
  return fmt::format("{0}\nCP:{1}", ui::OneLine(role.GetRoleName(), kNameSize, kNameWidth),
                     role.CP);
}

}  // namespace

void RoleUI::OnAttach() {
  ui::Node& card = node();
  card.size = kRoleCardSize;
  background_ = &card.Add<engine::Box>(ui::kCard);
  button_ = &ui::MakeButton(card);
  head_ = &ui::AddImage(card, "Head", {0, 28, 124, 124});
  name_ = &ui::AddLabel(card, "Name", {0, -76, kNameWidth, 84}, {}, ui::kSmall.Sized(kNameSize));
  level_ = &ui::AddLabel(card, "Level", {-38, 101, 120, 40}, {}, ui::kOverlay, ui::Align::kLeft);
  lock_ = &ui::AddImage(card, "Lock", {-82, -6, 40, 40}, "Storage/Lock").node();

  constexpr ui::Rect kBadge{80, 93, 52, 52};
  badge_ = &ui::AddBox(card, "FightImage", kBadge, ui::Flat(ui::kGold, ui::kRound)).node();
  ui::AddLabel(*badge_, "Number", badge_->LocalRect(), {}, ui::kBody.In(ui::kInkDark));
  Clear();
}

void RoleUI::Set(model::RolePtr role) {
  role_ = std::move(role);
  background_->style = Framed(ui::RankColor(role_->Grade));
  head_->SetSprite(role_->Sprite());
  head_->color = role_->Die ? ui::kUnavailable : engine::kWhite;
  name_->text = CardText(*role_);
  name_->style.color = ui::kInk;
  // Clear() narrows the label for its sentence, so a card that is filled afterwards needs the full
  // width back.
  name_->node().size.x = kNameWidth;
  level_->text = fmt::format("Lv{}", role_->Level);
  lock_->SetActive(role_->Lock);
}

void RoleUI::Clear() {
  // Releases the card's hold on the follower as well; soloRole() reports null from here on.
  role_ = nullptr;
  background_->style = ui::kCard;
  head_->SetSprite(model::RoleSprite(-1));
  head_->color = engine::kWhite;
  name_->text = "这个位置还没有人来";
  name_->style.color = ui::kInkDim;
  name_->node().size.x = kVacancyWidth;
  level_->text.clear();
  lock_->SetActive(false);
  ShowFightNumber(0);
}

void RoleUI::TanXianClear(int type) {
  // Comes first because Clear() sets the head's sprite itself and would overwrite the emblem.
  Clear();
  head_->SetSprite(kSlotEmblems.at(type));
}

void RoleUI::ShowFightNumber(int number) {
  // The text is written even for 0, but the hidden badge keeps it out of sight.
  badge_->SetActive(number > 0);
  badge_->At<engine::Text>("Number").text = std::to_string(number);
}

}  // namespace manor
