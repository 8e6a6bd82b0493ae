#pragma once

#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Rect.h"
#include "engine/skeleton/Motion.h"
#include "engine/skeleton/Skin.h"

namespace tovalin {

struct Bone {
  static constexpr int kNoParent = -1;

  std::string_view name;
  int parent = kNoParent;  // An earlier bone.
  BonePose rest;
  // How far code may pull it from its place.
  float reach = std::numeric_limits<float>::infinity();
};

// What all skeletons of one sort share. It must outlive them.
struct Rig {
  // These three throw when the name is unknown.
  int BoneIndex(std::string_view name) const;
  const Motion& MotionNamed(std::string_view name) const;
  const SkinRef& SkinNamed(std::string_view name) const;

  void AddSkin(Skin skin);

  std::vector<Bone> bones;
  std::span<const int> slots;  // The bone of each, from the back to the front.
  std::span<const Motion> motions;
  std::map<std::string, SkinRef, std::less<>> skins;
  Rect area;  // Around every pose, in pixels.
};

}  // namespace tovalin
