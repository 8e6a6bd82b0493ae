#include "game/online/account/Login.h"

namespace tovalin {

// TODO: only the outline stands.

void Login::TryToAuth() {}

bool Login::IsInitialized() const { return false; }

}  // namespace tovalin
