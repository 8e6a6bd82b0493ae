#include "game/online/mail/ZUVMailManager.h"

namespace tovalin {

// TODO: only the outline stands.

bool ZUVMailManager::ShouldShowReviewWindow() const { return false; }

void ZUVMailManager::ChangeText() {}

}  // namespace tovalin
