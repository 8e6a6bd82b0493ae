#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tovalin {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

// Owns something that a C library made and `Free` gives back.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& attempt) {
  throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

// A stream over bytes that outlive it.
inline SDL_RWops* StreamOf(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace tovalin
