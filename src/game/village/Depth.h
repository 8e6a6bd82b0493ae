#pragma once

namespace tovalin {

// The drawing order of what stands at this height of the world: the lower, the further in front.
constexpr int DepthAt(float y) { return static_cast<int>(-100 * y); }

}  // namespace tovalin
