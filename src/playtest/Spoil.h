#pragma once

#include <cstdint>

#include "base/Json.h"

namespace tovalin {

class Driver;

// Damages what the game keeps and what it is told, `rounds` times, each time starting again from
// the data folder as it was, and checks that the game starts, reaches its village, still offers
// the way out on the back key and keeps what it can. A round damages one of:
// - one copy of a save file or of the preferences: all progress is kept;
// - every copy of one save file, or both of the preferences: all that lives elsewhere is kept;
// - the protected storage or the database of the backend inside the game: all progress is kept;
// - values of the preferences, with a checksum that fits: the facility levels are kept;
// - a cloud record as it is received: refused, all progress is kept; taken, the game plays on;
// - replies of the backend, during a spell of random play: nothing is lost at a save.
// Damage is bits turned over, bytes garbled, files cut short, emptied or removed. Answers how many
// rounds of each kind it played, and how many records the game refused.
Json::Object Spoil(Driver& driver, int rounds, std::uint64_t seed);

}  // namespace tovalin
