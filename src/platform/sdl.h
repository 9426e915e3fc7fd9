#pragma once

// Ownership of what SDL allocates. Only the platform's own sources include this.

#include <SDL.h>

#include <memory>

namespace platform {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline const std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

}  // namespace platform
