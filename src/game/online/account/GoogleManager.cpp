#include "game/online/account/GoogleManager.h"

namespace tovalin {

// TODO: only the outline stands.

void GoogleManager::InitGPGSWithNoAsk() { gpgsLog = -1; }

}  // namespace tovalin
