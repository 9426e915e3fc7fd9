#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/controls.h"
#include "engine/graphics.h"
#include "engine/node.h"
#include "engine/text.h"

namespace core {

/// A speaker, a portrait, a text and up to three choices, over a dimmed screen. It lays itself out
/// for what it holds, and a long text scrolls.
///
///   Dialogue().Open("系统", "要休息吗？").Choice("好", Rest).Choice("取消", OverSpeak);
///
/// The choices are the buttons "Speak/ChoseSpeak/0" to "2". For a box of one's own:
///
///   inline constexpr engine::Template<core::DialogueBox> kReport{"PreFab/NewDayEquip"};
class DialogueBox : public engine::Component {
 public:
  static constexpr int kChoiceCount = 3;
  static constexpr float kAttachmentWidth = 920;

  /// Shows the box with this page alone: no portrait, choices, attachment or close button.
  DialogueBox& Open(std::string speaker, std::string text = {});
  /// Shows the box with whatever it holds.
  DialogueBox& Show();
  /// Empties the box and hides it in the next frame, without touching the field-event queue.
  void Close();

  DialogueBox& SetSpeaker(std::string speaker);
  DialogueBox& SetText(std::string text);
  /// An empty path shows none.
  DialogueBox& SetPortrait(std::string_view sprite);
  /// Fills the first free choice.
  DialogueBox& Choice(std::string label, engine::Action action);
  DialogueBox& SetChoice(int index, std::string label, engine::Action action);
  DialogueBox& HideChoice(int index);
  DialogueBox& ClearChoices();
  /// "Speak/CloseBTN" runs OverSpeak.
  DialogueBox& ShowCloseButton(bool show = true);
  /// An empty area between the text and the choices, for loot tiles and the like, with its origin
  /// at its centre. A height of 0 removes it.
  engine::Node& Attach(float height);

  bool shown() const;
  const std::string& speaker() const { return speaker_->text; }
  const std::string& text() const { return text_->text; }
  engine::Button& choice(int index) const { return *choices_.at(index); }

  void OnAttach() override;

 private:
  void Clear();
  void LayOut();

  engine::CanvasGroup* group_ = nullptr;
  engine::Text* speaker_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Image* portrait_ = nullptr;
  engine::Node* attachment_ = nullptr;
  std::array<engine::Button*, kChoiceCount> choices_{};
};

/// The shared dialogue box.
DialogueBox& Dialogue();
/// Closes the shared box and goes on with the field-event queue.
void OverSpeak();

}  // namespace core
