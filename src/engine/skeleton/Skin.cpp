/*
 * Keeps pieces sorted by slot as they come in.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>

namespace tovalin {

void Skin::Add(const Piece& piece) {
  // The upper bound lies behind equal slots: a new 2 among 1, 2, 2, 3 goes just before the 3.
  pieces_.insert(std::ranges::upper_bound(pieces_, piece.slot, {}, &Piece::slot), piece);
}

void Skin::Include(const Skin& part) {
  for (const Piece& piece : part.pieces_) Add(piece);
}

}  // namespace tovalin
