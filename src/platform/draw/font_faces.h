#pragma once

#include <memory>

#include "engine/services.h"
#include "platform/draw/pixels.h"

namespace platform {

/// The picture of one character.
struct Glyph {
  Coverage coverage;
  /// The top left corner, from the pen's place on the baseline.
  int left = 0;
  int top = 0;

  std::size_t bytes() const { return coverage.bytes(); }
};

/// The game's typeface, LXGW WenKai, in regular and bold.
class FontFaces : public engine::Fonts {
 public:
  /// Throws std::runtime_error, saying what to install, when the font is missing.
  FontFaces();
  ~FontFaces() override;

  float Advance(char32_t character) override;
  /// `size` is in pixels. A character that the font lacks is blank.
  Glyph Render(char32_t character, float size, bool bold);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace platform
