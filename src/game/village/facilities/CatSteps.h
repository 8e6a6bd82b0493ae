#pragma once

#include <functional>
#include <string_view>

#include "base/Vec2.h"
#include "engine/Routine.h"
#include "engine/skeleton/Skeleton.h"

// The moves from which facilities put together a cat's way to its seat and back.
namespace tovalin {

class CatCtrl;

inline constexpr float kJumpSpeed = 7;
inline constexpr float kIndoorSpeed = 4;

// The cat plays `motion` and leaves the ground after `takeOff` seconds. Ends when it has landed.
Routine Jump(CatCtrl* cat, std::string_view motion, Vec2 target, float takeOff = 0.4f);
// A quick drop to the level below, where the cat is left standing.
Routine JumpDown(CatCtrl* cat, Vec2 target);

// Sends the cat to a point, in whatever motion it is playing, and calls `then` once it is there.
void HeadFor(CatCtrl* cat, Vec2 target, std::function<void()> then);

void PlayWalk(CatCtrl* cat);
// Once the jump that it is playing is over.
void LieDown(CatCtrl* cat, std::string_view pose = "LayDown_Act");

}  // namespace tovalin
