#pragma once

#include <optional>

#include "engine/Routine.h"
#include "platform/Sharing.h"

namespace tovalin {

class Object;
class StringManager;

// Writes what this frame has drawn as a PNG file named after the local time, and hands it to the
// share sheet. Call it after `EndOfFrame`. None when any step fails.
std::optional<Sharing::Receipt> ShareScreen();

// Stops the game and hides `controls` for one frame, and shares that. Both come back whatever
// happens, and a toast tells where the picture went or that it is lost.
Routine ShareScreenWithout(Object* controls, StringManager* texts);

}  // namespace tovalin
