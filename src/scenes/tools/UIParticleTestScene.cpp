/*
 * Builds a page where a button asks a UIParticleTest component to play one of four bursts, with a
 * number field as its input.
 */
#include "engine/Scene.h"
#include "engine/ui/TextField.h"
#include "game/devtools/UIParticleTest.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

void BuildUIParticleTestScene(Scene& scene) {
  const Panel page = ToolPage(scene, "particle-test", "Particles");
  auto& test = page.Add<UIParticleTest>();
  const Panel stage = page.Stack().Size(kFill, 420);
  // The order gives the numbers: 0 is the coin, 1 the gem, 2 the heart and 3 the star.
  test.particles = {stage.Burst({"ui/coin"}), stage.Burst({"ui/gem"}), stage.Burst({"ui/heart"}),
                    stage.Burst({"ui/star"})};
  page.Label(Text::Quiet).Shows("Effect 0 to 3; any other number plays one at random");
  const Panel row = page.Row();
  test.ipf = row.TextField("number").Width(300);
  ToolButton(
      row, "play", "Play", [&test] { test.PlayParticle(); }, Tone::Confirm);
}

}  // namespace tovalin
