#include "game/online/ads/TicketManager.h"

namespace tovalin {

// TODO: only the outline stands.

void TicketManager::ChangeText() {}

}  // namespace tovalin
