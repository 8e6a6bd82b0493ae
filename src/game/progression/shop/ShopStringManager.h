#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class GameSaveLoad;
class Label;

// The shop's fixed texts.
class ShopStringManager : public Component {
 public:
  void ChangeText();

  // The shop's title, the thanks gift, the coin, box and gem headings, and the count of ads
  // watched.
  std::vector<Label*> texts;
  std::vector<Label*> packageNames;   // Over two lines,
  std::vector<Label*> packageNames2;  // and on one.
  std::vector<Label*> removeadTexts;
  std::vector<Label*> coinNames;  // 1, 3, 6 and 12 hours.
  std::vector<Label*> boxNames;
  std::vector<Label*> watchADs;
  std::vector<Label*> useForFrees;
  std::vector<Label*> packageDetails;
  Object* shopDetailPercent = nullptr;  // Hidden whenever the language is applied.
  GameSaveLoad* gsl = nullptr;

 private:
  REFERENCES(gsl);
};

}  // namespace tovalin
