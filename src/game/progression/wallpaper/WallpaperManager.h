#pragma once

#include "engine/Component.h"

namespace tovalin {

// The wallpaper maker.
class WallpaperManager : public Component {
 public:
  void ChangeText();
};

}  // namespace tovalin
