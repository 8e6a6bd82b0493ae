#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "platform/Sharing.h"

namespace tovalin {

class Object;
class StringManager;

// Writes what this frame has drawn as a PNG file in the temporary folder, named after the local
// time to the second, and answers its path. Call it after `EndOfFrame`. None when any step fails.
std::optional<std::string> SaveScreen();

// The same, handed to the share sheet.
std::optional<Sharing::Receipt> ShareScreen();

// Stops the game and hides `controls` for one frame, and shares that. Both come back whatever
// happens, and a toast tells where the picture went or that it is lost. It rises from the height
// of `toastAt`, or else of the controls.
Routine ShareScreenWithout(Object* controls, StringManager* texts, const Object* toastAt = nullptr);

}  // namespace tovalin
