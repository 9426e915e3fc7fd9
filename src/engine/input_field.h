#pragma once

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/text.h"

namespace engine {

/// One line of plain text that the player edits. A long line slides to keep the caret in view.
class InputField : public PointerHandler {
 public:
  TextStyle style;
  std::string placeholder;
  std::size_t max_length = 4096;
  /// Called after every edit by the player.
  std::function<void(const std::string&)> on_change;
  /// Called on Enter and when the player taps elsewhere.
  std::function<void(const std::string&)> on_end_edit;

  std::string text() const;
  void SetText(std::string_view text);

  void OnTap() override;
  void Paint(Painter& painter) const override;

 private:
  friend class Input;
  void Insert(std::string_view typed);
  void Compose(std::string_view unfinished);
  void Press(Key key);
  void EndEdit();
  void Changed() const;

  std::u32string text_;
  std::u32string composition_;
  std::size_t caret_ = 0;
};

}  // namespace engine
