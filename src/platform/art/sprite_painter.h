#pragma once

#include "platform/art/art_book.h"
#include "platform/draw/pixels.h"

namespace platform {

/// The recipe's picture, `side` pixels square.
Bitmap PaintSprite(const Recipe& recipe, int side);

}  // namespace platform
