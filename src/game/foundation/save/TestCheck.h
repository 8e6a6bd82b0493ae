#pragma once

#include <string>
#include "engine/Component.h"

namespace tovalin {

// The build's switches. They start as the settings give them; the developer panel flips some.
class TestCheck : public Component {
 public:
  TestCheck();

  std::string latestVersion;  // Of the balance tables; progress is refitted when it changes.
  bool loginCheck;
  bool adRemoved;  // Ad rewards come without an ad.
  bool isTest;     // A developer build: tables are rebuilt from their sources.
  bool tutoTest;   // Off marks the tutorial as finished at load.
  bool loadTest;
  bool saveFunctionOn;
  bool cloudLocalTest;
  bool letterRepeat;
  bool banCheck;
};

}  // namespace tovalin
