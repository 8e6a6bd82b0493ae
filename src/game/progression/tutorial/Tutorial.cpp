#include "game/progression/tutorial/Tutorial.h"

namespace tovalin {

// TODO: only the outline stands.

bool Tutorial::CheckTutoFinished() const { return true; }

void Tutorial::TutoStart() {}

void Tutorial::TutoCheck(int /*tutoNum*/) {}

void Tutorial::TutoStringChange(int /*tutoNum*/) {}

}  // namespace tovalin
