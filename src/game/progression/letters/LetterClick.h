#pragma once

#include "engine/Component.h"

namespace tovalin {

// Marks a letter in the village as something to tap.
class LetterClick : public Component {};

}  // namespace tovalin
