#pragma once

#include "engine/Component.h"

namespace tovalin {

// Places in the test scenes that do nothing yet.
class SetTextTest : public Component {};
class LoadingTest : public Component {};

}  // namespace tovalin
