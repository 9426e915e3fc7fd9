#pragma once

#include <string>

#include "engine/controls.h"
#include "engine/graphics.h"
#include "engine/text.h"

namespace core {

/// Asks a question. OK runs `action`, which closes the dialog itself; Cancel closes it.
void DeFine(engine::Action action, std::string text);
/// Asks a question. OK runs `action` with the dialog already closed, and leaves the field-event
/// queue to it.
void Confirm(std::string text, engine::Action action);
/// Shows a message with only an OK button.
void DeFineS(std::string text);
/// Gives Cancel something to do before it closes the dialog.
void SetCloseDeFine(engine::Action action);
/// Closes the dialog, forgets its actions and goes on with the field-event queue.
void CloseDeFine();

/// The one confirm dialog, with the buttons "Define/Define" and "Define/Cancel". It is as tall as
/// its text needs, and scrolls a text that is longer than the screen.
class ConfirmDialog : public engine::Component {
 public:
  void Show(std::string text, engine::Action on_ok, bool can_cancel);
  void SetOnCancel(engine::Action action) { on_cancel_ = std::move(action); }
  /// "确定" unless told otherwise.
  void SetOkLabel(std::string label);
  /// Closes it without touching the field-event queue.
  void Close();

  bool shown() const;
  const std::string& text() const { return text_->text; }

  void OnAttach() override;

 private:
  void Cancel();

  engine::CanvasGroup* group_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Button* ok_ = nullptr;
  engine::Button* cancel_ = nullptr;
  engine::Action on_cancel_;
  int times_closed_ = 0;
};

}  // namespace core
