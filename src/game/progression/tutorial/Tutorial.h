#pragma once

#include "base/Event.h"
#include "engine/Component.h"
#include "game/progression/tutorial/TutorialStep.h"

namespace tovalin {

// Guides a new player through the first minutes. Its whole state is the record's `tutoNum`.
class Tutorial : public Component {
 public:
  bool CheckTutoFinished() const;
  void TutoStart();
  void TutoCheck(TutorialStep tutoNum);
  void TutoStringChange(TutorialStep tutoNum);

  Event<> onTutorialEnd;
};

}  // namespace tovalin
