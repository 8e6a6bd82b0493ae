#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/progression/toys/ToyDecoDataManager.h"

namespace tovalin {

class Animator;
class Button;
class CollectManager;
class DevWindow;
class GameSaveLoad;
class Image;
class Label;
class MoneyCalVal;
class Particles;
class ShopManager;
class StringManager;

// The row of the box window, which shows the item that a record gives and counts its parts.
class BoxOpenBlank : public Component {
 public:
  Button* progressBtn = nullptr;  // Lit once the parts reach the next level.
  Image* progressBar = nullptr;
  Label* itemName = nullptr;
  Label* progressText = nullptr;
  std::array<Object*, ToyDecoDataManager::toyTotal> toyList{};
  std::array<Object*, ToyDecoDataManager::decoTotal> decoList{};
  int id = 0;
  Label* level = nullptr;

 private:
  REFERENCES(progressBtn, progressBar, itemName, progressText, toyList, decoList, level);
};

// Opens a box of toy and decoration parts. The contents are drawn, added and saved at once; the
// window then shakes the box and shows one record after the other.
//
//   missionManager->MissionClearCheck(MissionCode::OpenBox, 0, 1);
//   boxOpen->OpenBox(BoxOpen::kPaidBox, boxOpen->RandomItem(BoxOpen::kPaidBox));
class BoxOpen : public Component {
 public:
  static constexpr int kPaidBox = 0;
  static constexpr int kFreeBox = 1;

  // Draws the contents of a box, adds their parts and saves them. Answers the records, each
  // "kind/id/parts/before#", with kind 0 for a toy and 1 for a decoration.
  std::string RandomItem(int boxId);
  void OpenBox(int boxId, std::string_view boxItem);

  // The steps of the opening: the window's clips call the last two when they end.
  void ShakeBox();
  void OpenEffect();
  void StartFillProcess();

  // The chance that one find is item `id` of `kind` (0 a toy, 1 a decoration): the first find of
  // every box, and each of the two further finds of a paid box.
  double FirstFindChance(int kind, int id) const;
  double ExtraFindChance(int kind, int id) const;

  void GetDataToy(int id, int parts, int partsPrev, int blankId);
  void GetDataDeco(int id, int parts, int partsPrev, int blankId);
  int PartsRandom(int min, int max);
  void ChangeText();

  StringManager* stringM = nullptr;
  ShopManager* sm = nullptr;
  Object* win = nullptr;
  MoneyCalVal* mcv = nullptr;
  CollectManager* cm = nullptr;
  DevWindow* devWin = nullptr;
  std::vector<Object*> boxList;
  Button* backgroundBtn = nullptr;
  GameSaveLoad* gsl = nullptr;
  std::vector<BoxOpenBlank*> getBlanks;
  Object* sumable = nullptr;
  RoutineHandle tmpProcess;
  int toyRange = ToyDecoDataManager::toyTotal;
  std::vector<int> toyX2List;
  std::vector<int> toyNormalList;
  int decoRange = ToyDecoDataManager::decoTotal;
  std::vector<int> partsBefore;
  std::vector<int> partsAfter;
  std::vector<int> partsMax;
  std::vector<std::string> tmp;
  int cnt = 0;
  std::array<Label*, 2> texts{};  // "Tap to open" and the note that a level is ready.
  Animator* anim = nullptr;
  Particles* particle = nullptr;

 private:
  void OnCreate() override;
  void FillRow(BoxOpenBlank& row, int level, int partsPrev);
  Routine FillProcess();

  REFERENCES(stringM, sm, win, mcv, cm, devWin, boxList, backgroundBtn, gsl, getBlanks, sumable,
             texts, anim, particle);
};

// Sits on the animated box window and lets its clips call the next step.
class BoxOpenWin : public Component {
 public:
  void OpenEffect();
  void StartFillProcess();

  BoxOpen* bo = nullptr;

 private:
  REFERENCES(bo);
};

}  // namespace tovalin
