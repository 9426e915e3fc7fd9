/*
 * Builds a modal box and keeps it fitted to its content. OnAttach creates the nodes once; the
 * setters for text, portrait, choices and attachment then call LayOut, which stacks the visible
 * parts from the bottom up and sizes the panel. Show takes effect at once, while Close empties the
 * box but leaves the hiding to YinCanging, so a page opened in the same frame keeps the box on
 * screen.
 */
#include "core/ui/dialogue_box.h"

#include <algorithm>
#include <stdexcept>

#include "core/manage.h"
#include "core/ui/panels.h"
#include "core/ui/prose.h"
#include "core/ui/widgets.h"

namespace core {
namespace {

// The panel stands on a fixed line and grows upwards, so the last choice stays under the thumb.
constexpr float kPanelBottom = -900;
constexpr float kPanelWidth = 1020;
// In the node's coordinates a panel this tall reaches from -900 to 660, and the portrait stands
// another 155 above that, up to 815.
constexpr float kMaxPanelHeight = 1560;
constexpr float kInnerWidth = DialogueBox::kAttachmentWidth;
constexpr float kHeadHeight = 140;
constexpr float kMinTextHeight = 150;
constexpr float kChoiceHeight = 100;
constexpr float kGap = 18;
constexpr float kPadding = 36;
constexpr float kPortraitSize = 250;
constexpr float kCloseSize = 90;

}  // namespace

DialogueBox& Dialogue() { return *Game().SpeakBox; }

// Close comes first because it clears the box: after FieldEventNext it would wipe a page that the
// queue had just opened.
void OverSpeak() {
  Dialogue().Close();
  FieldEventNext();
}

void DialogueBox::OnAttach() {
  group_ = &node().Add<engine::CanvasGroup>();
  ui::MakeModal(node());
  engine::Node& panel = ui::AddPanel(node(), "Speak", {});
  panel.pivot = {0.5f, 0};
  panel.position = {0, kPanelBottom};

  // Everything at the head hangs from the panel's top edge.
  engine::Node& head = panel.AddChild("Head");
  ui::AddDivider(head, {0, -kHeadHeight + 22}, kInnerWidth);
  const engine::Rect frame{-(kInnerWidth - kPortraitSize) / 2, 30, kPortraitSize, kPortraitSize};
  engine::Node& medallion = ui::AddBox(head, "Medallion", frame, ui::kMedallion).node();
  portrait_ = &ui::AddImage(medallion, "Portrait", medallion.LocalRect().Inset(36));
  speaker_ = &ui::AddLabel(panel, "NPCName", {}, {}, ui::kTitle, ui::Align::kLeft);
  ui::AddButton(panel, "CloseBTN", {0, 0, kCloseSize, kCloseSize}, "×", OverSpeak);
  panel.At<engine::Text>("CloseBTN/Content").style.size = 60;

  text_ = &panel.AddChild("SpeakContent").Add<ui::Prose>(kInnerWidth).text();
  attachment_ = &panel.AddChild("Attachment");
  engine::Node& choices = panel.AddChild("ChoseSpeak");
  for (int index = 0; index < kChoiceCount; ++index) {
    choices_.at(index) =
        &ui::AddButton(choices, std::to_string(index), {0, 0, kInnerWidth, kChoiceHeight}, {});
  }
  // Clear runs LayOut, which uses the portrait, the attachment and the choices, so this has to
  // follow their creation.
  Clear();
  YingCang(*group_);
}

DialogueBox& DialogueBox::Open(std::string speaker, std::string text) {
  Clear();
  speaker_->text = std::move(speaker);
  return SetText(std::move(text)).Show();
}

DialogueBox& DialogueBox::Show() {
  node().At("Speak").SetActive(true);
  XianShi(*group_);
  return *this;
}

void DialogueBox::Close() {
  Clear();
  node().At("Speak").SetActive(false);
  YinCanging(*group_);
}

DialogueBox& DialogueBox::SetSpeaker(std::string speaker) {
  speaker_->text = std::move(speaker);
  return *this;
}

DialogueBox& DialogueBox::SetText(std::string text) {
  text_->text = std::move(text);
  LayOut();
  return *this;
}

DialogueBox& DialogueBox::SetPortrait(std::string_view sprite) {
  portrait_->SetSprite(sprite);
  LayOut();
  return *this;
}

DialogueBox& DialogueBox::Choice(std::string label, engine::Action action) {
  for (int index = 0; index < kChoiceCount; ++index) {
    // An inactive button counts as free. After HideChoice(1) on a full box, the next Choice
    // therefore lands between the two that are left.
    if (!choice(index).node().active()) {
      return SetChoice(index, std::move(label), std::move(action));
    }
  }
  throw std::logic_error("a dialogue has room for three choices");
}

DialogueBox& DialogueBox::SetChoice(int index, std::string label, engine::Action action) {
  engine::Button& button = choice(index);
  ui::SetLabel(button, std::move(label));
  button.Bind(std::move(action));
  // HideChoice leaves this flag alone, so a choice that a caller had disabled is enabled again
  // here.
  button.interactable = true;
  button.node().SetActive(true);
  LayOut();
  return *this;
}

DialogueBox& DialogueBox::HideChoice(int index) {
  choice(index).RemoveAllListeners();
  choice(index).node().SetActive(false);
  LayOut();
  return *this;
}

DialogueBox& DialogueBox::ClearChoices() {
  for (int index = 0; index < kChoiceCount; ++index) HideChoice(index);
  return *this;
}

DialogueBox& DialogueBox::ShowCloseButton(bool show) {
  node().At("Speak/CloseBTN").SetActive(show);
  return *this;
}

// The children of this area are destroyed by the next Attach, and also by Open and Close through
// Clear, so keep no pointer to them beyond that.
engine::Node& DialogueBox::Attach(float height) {
  attachment_->DestroyChildren();
  attachment_->size = {kAttachmentWidth, height};
  LayOut();
  return *attachment_;
}

bool DialogueBox::shown() const { return IsShown(*group_); }

void DialogueBox::Clear() {
  SetText({}).SetPortrait({}).ClearChoices().ShowCloseButton(false).Attach(0);
}

void DialogueBox::LayOut() {
  engine::Node& panel = node().At("Speak");
  // The height above the panel's lower edge at which the next part begins. Two choices get their
  // centres at 86 and 204 and leave it at 272.
  float top = kPadding;
  const auto stack = [&top](engine::Node& part) {
    part.position = {0, top + part.size.y / 2};
    top += part.size.y + kGap;
  };
  for (int index = kChoiceCount - 1; index >= 0; --index) {
    if (choice(index).node().active()) stack(choice(index).node());
  }
  if (attachment_->size.y > 0) stack(*attachment_);

  auto& prose = panel.At<ui::Prose>("SpeakContent");
  // What the maximum leaves for the text: 1560 - 140 - 18 - 272 = 1130 with two choices. The
  // minimum is applied last, so it wins when a tall attachment leaves less.
  const float room = kMaxPanelHeight - kHeadHeight - kGap - top;
  const float text_height = std::max(std::min(prose.Height(), room), kMinTextHeight);
  top += kGap + text_height;
  prose.Place(top, text_height);
  top += kHeadHeight;
  panel.size = {kPanelWidth, top};

  const bool has_portrait = !portrait_->sprite().empty();
  panel.At("Head").position = {0, top};
  panel.At("Head/Medallion").SetActive(has_portrait);
  // Beside a portrait the name starts at -180, 30 clear of the medallion's edge; without one it
  // starts at -460. It ends at 370, where the close button begins.
  const float name_left = -kInnerWidth / 2 + (has_portrait ? kPortraitSize + 30 : 0);
  const float name_right = kInnerWidth / 2 - kCloseSize;
  speaker_->node().Place(engine::Rect::FromEdges(name_left, top - 105, name_right, top - 20));
  panel.At("CloseBTN").position = {(kInnerWidth - kCloseSize) / 2, top - 62};
}

}  // namespace core
