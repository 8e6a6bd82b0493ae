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
// - after a crash, the coins, gems, facilities, levels or cats are fewer than at the last save,
//   or after an orderly restart fewer than when it quit,
// - a start reports unwired references, or amounts below zero or not finite,
// - the back key, pressed again and again, never brings up the prompt to leave the game.
// Answers what it did.
Json::Object Roam(Driver& driver, double seconds, std::uint64_t seed);

}  // namespace tovalin
