#pragma once

#include "base/Json.h"

namespace tovalin {

class Driver;

// Plays for `seconds` of game time as an attentive player who never leaves the game, watches no
// ad and buys nothing: it taps every coin bubble as it shows, collects the free letter and the
// outings' presents, builds the next facility as soon as the coins allow, invites a cat whenever
// one is affordable, takes every grade and star that is free, spends the rest on the cheapest
// level-ups, clears what missions it can and spends their points on skills. Every move is a driver
// command. It stops early once the last facility stands.
//
// Answers the game `seconds` played, the `facilities` reached (for each count the game second
// and the cats), the coins `earned` from bubbles, letters and outings as each paid them and from
// the income tick, which is the rest of what the balance gained, the coins `spent` on level-ups,
// buildings and cats, and how many bubbles, of those shown, letters and outings it collected.
Json::Object Attend(Driver& driver, double seconds);

}  // namespace tovalin
