#pragma once

#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Camera;
class Image;

// Shows what a camera of its own sees in an image of the interface.
class RenderParticlesEffect : public Component {
 public:
  Camera* particlesCamera = nullptr;  // By default the one on this object.
  Size imageResolution{256, 256};
  Image* targetImage = nullptr;
  Picture renderTexture;

 private:
  REFERENCES(targetImage);

  void OnCreate() override;
};

}  // namespace tovalin
