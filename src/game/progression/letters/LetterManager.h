#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class LetterClick;

// The three timed letters and their window.
class LetterManager : public Component {
 public:
  void LetterGameStartSetting();
  void SetStartLetter2(bool atOnce);
  void Open(LetterClick* letter);
  void ChangeText();

  std::vector<LetterClick*> letters;  // The free, the ad and the package letter.
};

}  // namespace tovalin
