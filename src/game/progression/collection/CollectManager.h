#pragma once

#include "engine/Component.h"

namespace tovalin {

enum class CollectRow;

// Counts the collection quests and runs their window.
class CollectManager : public Component {
 public:
  void CheckReward(CollectRow questId);
  void Setting();
  void ChangeText();
};

}  // namespace tovalin
