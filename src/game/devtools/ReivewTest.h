#pragma once

#include "engine/Component.h"

namespace tovalin {

// Opens the game's page in the store. Asking for a review here does nothing.
class ReivewTest : public Component {
 public:
  void OpenGooglePlayStore();
  void AskReview() {}
};

}  // namespace tovalin
