#pragma once

#include "engine/draw/Picture.h"
#include "engine/ui/Box.h"

namespace tovalin {

// A box that shows a picture, tinted by `color`.
class Image : public Box {
 public:
  enum class Mode {
    Fit,      // As large as the box allows, in its own proportions.
    Stretch,  // Over the whole box; a nine-slice picture keeps its border.
    Solid,    // No picture: the box in plain colour.
  };

  explicit Image(Picture picture = {}, Mode mode = Mode::Fit) : picture(picture), mode(mode) {}

  void Draw(Painter& painter) override;

  Picture picture;
  Picture substitute;  // Shown instead while it is set, as on a disabled button.
  Mode mode;
  float fill = 1;  // The share that is shown, from the left.

 private:
  float ContentLength(Axis axis) override;
};

}  // namespace tovalin
