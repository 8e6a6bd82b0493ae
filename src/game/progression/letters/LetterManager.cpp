#include "game/progression/letters/LetterManager.h"

namespace tovalin {

// TODO: only the outline stands.

void LetterManager::LetterGameStartSetting() {}

void LetterManager::SetStartLetter2(bool /*atOnce*/) {}

void LetterManager::Open(LetterClick* /*letter*/) {}

void LetterManager::ChangeText() {}

}  // namespace tovalin
