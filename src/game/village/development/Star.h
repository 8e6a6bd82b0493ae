#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Image;

// A row of stars, of which the first few are lit.
class Star : public Component {
 public:
  // More than there are changes nothing.
  void SetStar(int cnt);

  std::vector<Image*> stars;
  Picture dim;

 private:
  REFERENCES(stars);
};

}  // namespace tovalin
