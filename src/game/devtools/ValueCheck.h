#pragma once

#include <string>
#include "engine/Component.h"

namespace tovalin {

class Button;
class Label;
class MoneyCalVal;
class SkillDataManager;
class ToyDecoDataManager;
class TotalManager;

// A developer window that reports, in one text, the levels and bonuses of the toys and
// decorations, the cap of time away, the cat cap, the six skill values and the next cat's price. It
// reads them when it opens and changes nothing.
class ValueCheck : public Component {
 public:
  static constexpr int kToys = 6;
  static constexpr int kDecorations = 9;
  static constexpr int kAwayMinutes = 120;

  void Open();
  void Close();
  void SetText();

  // The whole report, as `SetText` writes it.
  std::string Report() const;

  MoneyCalVal* mcv = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  SkillDataManager* sdm = nullptr;
  TotalManager* tm = nullptr;
  Button* x = nullptr;
  Button* open = nullptr;
  Object* bg = nullptr;
  Object* win = nullptr;
  Label* text = nullptr;

 private:
  REFERENCES(mcv, tddm, sdm, tm, x, open, bg, win, text);

  void OnCreate() override;
};

}  // namespace tovalin
