#include "game/coats/windows/CatListWinManager.h"

namespace tovalin {

// TODO: only the outline stands.

void CatListWinManager::AddCat(int /*catID*/, int /*catNum*/, bool /*rare*/, const Skin& /*skin*/,
                               CatCtrl* /*cat*/) {}

void CatListWinManager::ChangeText() {}

}  // namespace tovalin
