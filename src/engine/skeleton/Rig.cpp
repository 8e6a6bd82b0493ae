/*
 * Looks up the parts of a rig by name and takes in skins. Bones and motions are searched from the
 * front, so the first of equal names counts, and an unknown name ends in Missing, which throws
 * instead of returning.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>
#include <stdexcept>

namespace tovalin {
namespace {

[[noreturn]] void Missing(std::string_view sort, std::string_view name) {
  throw std::out_of_range("The rig has no " + std::string(sort) + " named " + std::string(name));
}

}  // namespace

int Rig::BoneIndex(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) Missing("bone", name);
  return static_cast<int>(found - bones.begin());
}

const Motion& Rig::MotionNamed(std::string_view name) const {
  const auto found = std::ranges::find(motions, name, &Motion::name);
  if (found == motions.end()) Missing("motion", name);
  return *found;
}

const SkinRef& Rig::SkinNamed(std::string_view name) const {
  const auto found = skins.find(name);
  if (found == skins.end()) Missing("skin", name);
  return found->second;
}

void Rig::AddSkin(Skin skin) {
  const auto finished = std::make_shared<const Skin>(std::move(skin));
  // The name is read from the finished skin, since the argument has been moved from. A skin of the
  // same name is replaced.
  skins[finished->name()] = finished;
}

}  // namespace tovalin
