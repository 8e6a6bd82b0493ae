#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// One picture hung in a slot of a rig, with its pivot on the slot's bone.
struct Piece {
  int slot = 0;
  int look = 0;  // It is seen while its slot has this look.
  Picture picture;
  Color tint;

  bool operator==(const Piece&) const = default;
};

// What a skeleton wears, or a part of it: pieces, kept from the back to the front.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  // In front of what its slot already holds.
  void Add(const Piece& piece);
  void Include(const Skin& part);

  const std::string& name() const { return name_; }
  std::span<const Piece> pieces() const { return pieces_; }

 private:
  std::string name_;
  std::vector<Piece> pieces_;
};

// A finished skin never changes, so any number of skeletons can wear the same one.
using SkinRef = std::shared_ptr<const Skin>;

}  // namespace tovalin
