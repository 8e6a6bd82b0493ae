#pragma once

#include "engine/Component.h"

namespace tovalin {

// Asks for a review in the store.
class ZUVReviewManager : public Component {
 public:
  void AskReview();
  void ShowReviewBtn();
};

}  // namespace tovalin
