#pragma once

#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Animator;
class Label;
class Particles;

// The show over the village after a new grade or a new star.
class UpgradeDevEffect : public Component {
 public:
  // `skillNum` is a `DevTrack`. A star is the second one or else the third.
  void UpgradeEffect(std::string_view name, std::string_view description, int skillNum,
                     bool twoStar);

  Animator* anim = nullptr;  // "Upgrade", "TwoStar" and "ThreeStar" each end by hiding `devDetail`.
  Object* devDetail = nullptr;
  Label* devName = nullptr;
  Label* desc = nullptr;
  Particles* effect = nullptr;      // For a grade.
  Particles* effectLine = nullptr;  // These two for a star.
  Particles* effectStar = nullptr;

 private:
  REFERENCES(anim, devDetail, devName, desc, effect, effectLine, effectStar);
};

}  // namespace tovalin
