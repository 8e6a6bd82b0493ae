#include "engine/ui/EventSystem.h"

namespace tovalin {

// TODO: pointer dispatch.
void EventSystem::Dispatch() {}

}  // namespace tovalin
