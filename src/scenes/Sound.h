#pragma once

namespace tovalin {

class Scene;

// `SoundClick` with its clips and its sources: "sound/music", which plays the village's tune,
// "sound/clicks", "sound/cats", and "sound/party", which is silent until it is moved to the party.
void BuildSound(Scene& scene);

}  // namespace tovalin
