#include "game/progression/tutorial/Tutorial.h"

namespace tovalin {

// TODO: only the outline stands.

bool Tutorial::CheckTutoFinished() const { return true; }

void Tutorial::TutoStart() {}

void Tutorial::TutoCheck(TutorialStep /*tutoNum*/) {}

void Tutorial::TutoStringChange(TutorialStep /*tutoNum*/) {}

}  // namespace tovalin
