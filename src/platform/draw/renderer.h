#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/draw/damage.h"
#include "platform/draw/pictures.h"

namespace platform {

/// Turns draw lists into pixels on the processor, redrawing only what changed since the last one.
class Renderer {
 public:
  Renderer(FontFaces& fonts, const ArtBook& art) : pictures_(fonts, art) {}

  /// Sets the size in pixels of the whole canvas.
  void Resize(int width, int height);
  /// Makes the next Render draw everything.
  void Invalidate() { valid_ = false; }
  /// Returns the areas of the frame that were redrawn.
  std::vector<Area> Render(engine::DrawList list);

  const Bitmap& frame() const { return frame_; }

 private:
  void Redraw(const Area& area);

  Pictures pictures_;
  Bitmap frame_;
  PlacedList shown_;
  bool valid_ = false;
};

}  // namespace platform
