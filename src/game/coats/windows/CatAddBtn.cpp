#include "game/coats/windows/CatAddBtn.h"

namespace tovalin {

// TODO: only the outline stands.

void CatAddBtn::ChangeNeedText(LimitVal /*needToMakeCat*/) {}

}  // namespace tovalin
