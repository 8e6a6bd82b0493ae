/*
 * Creates a picture of `imageResolution`, has the camera draw into it and gives the same picture
 * to the image.
 */
#include "game/foundation/interface/RenderParticlesEffect.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/draw/Pictures.h"
#include "engine/ui/Image.h"

namespace tovalin {

void RenderParticlesEffect::OnCreate() {
  if (!particlesCamera) particlesCamera = object().Get<Camera>();
  // The object's path is part of the name, so effects on different paths ask for targets of
  // different names.
  renderTexture = runtime().pictures().MakeTarget("particles/" + object().Path(), imageResolution);
  particlesCamera->target = renderTexture;
  targetImage->picture = renderTexture;
}

}  // namespace tovalin
