#include "game/online/prompts/ZUVReviewManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ZUVReviewManager::AskReview() {}

void ZUVReviewManager::ShowReviewBtn() {}

}  // namespace tovalin
