#pragma once

#include <string_view>

#include "base/Json.h"
#include "base/Vec2.h"

namespace tovalin {

class HeadlessGame;

// How long a command waits for what it needs.
inline constexpr double kPatienceSeconds = 60;

// What a player can see and touch now: "targets" and "labels".
Json::Object DescribeSight(HeadlessGame& game);

// These run frames until the thing is in sight, and throw a `CommandFailure` after a minute.

// Answers the window pixel at which to tap the first enabled target whose name ends this way.
Vec2 AwaitTarget(HeadlessGame& game, std::string_view name);
void AwaitText(HeadlessGame& game, std::string_view part);

// Throws a `CommandFailure` when an enabled target whose name ends this way is in sight now.
void ExpectNoTarget(HeadlessGame& game, std::string_view name);

}  // namespace tovalin
