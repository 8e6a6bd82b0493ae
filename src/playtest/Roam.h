#pragma once

#include <cstdint>

#include "base/Json.h"

namespace tovalin {

class Driver;

// Plays at random for `seconds` of game time, as a restless player would: taps on what is in sight
// and anywhere else, holds, drags, wheel turns and pinches, keys and typing, waits, time away and
// the wall clock turned back, and now and then a crash or an orderly restart. Every move is a
// driver command, and the same seed on the same data folder gives the same run.
//
// It fails, naming the seed, the game second and the last moves, when:
// - a start of the game does not reach a scene that holds the progress within a minute,
// - after a crash, the game holds less of its progress (as `Progress` counts it) than its data
//   folder held at the crash, or a file of the progress changed as it crashed; or after an orderly
//   restart, it holds less than when it quit,
// - a start reports unwired references, or amounts below zero or not finite,
// - the back key, pressed again and again, never brings up the prompt to leave the game.
// Answers what it did, with the count of saves: the moments at which a file of the progress
// changed.
Json::Object Roam(Driver& driver, double seconds, std::uint64_t seed);

}  // namespace tovalin
