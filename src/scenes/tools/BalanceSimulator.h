#pragma once

namespace tovalin {

class Scene;

inline constexpr char kBalanceTestScene[] = "Scene/BalanceTest";

// The economy alone, played through by the balance simulator, with a card that tells how far it is.
void BuildBalanceTestScene(Scene& scene);

}  // namespace tovalin
