#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Button;
class GameSaveLoad;
class InfoBlank;
class Label;
class MoneyCalVal;
class Particles;
class SkillDataManager;
class SkillWinBlank;
class SoundClick;

// The page of the cat window where skill points are spent. One button raises the skill whose turn
// it is. The lists are by skill id.
class SkillWinManager : public Component {
 public:
  static constexpr int kNoInfo = -1;

  // Refreshes the red dots. It only ever lights the cat button's: the cat window puts that out.
  void Setting();

  // Refreshes the button and the levels, and tells whether the button can be pressed.
  bool CheckClickable();
  void CheckLockedOrNot();
  void LevelUp();

  // Opens or closes this skill's description, and closes the others.
  void ShowInfo(int slotNum);
  void SetinfoBlank(int i);
  void SetinfoBlankList();

  void ChangeText();

  Particles* particle = nullptr;
  std::array<Object*, 2> levelupBtnTexts{};  // The usual caption, and that when nothing is left.
  Label* levelUpNeedText = nullptr;
  Button* levelUpBtn = nullptr;
  Button* winCloseInfo = nullptr;
  std::vector<Picture> iconImg;
  SkillDataManager* sdm = nullptr;
  std::vector<SkillWinBlank*> skillBlankList;
  std::vector<InfoBlank*> infoBlankList;
  SoundClick* sc = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  Object* catAlert = nullptr;        // On the button that opens the cat window.
  Object* directoryAlert = nullptr;  // On this page's tab.
  GameSaveLoad* gsl = nullptr;
  std::array<Label*, 4> texts{};  // Title, description, and the button's two captions.

 private:
  REFERENCES(particle, levelupBtnTexts, levelUpNeedText, levelUpBtn, winCloseInfo, sdm,
             skillBlankList, infoBlankList, sc, moneyCalVal, catAlert, directoryAlert, gsl, texts);

  void OnCreate() override;
  void OnEnable() override;

  bool CanAfford() const;
};

}  // namespace tovalin
