#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {

class CameraZoomMove;
class CatCtrl;
class CatDataManager;
class CatWindow;
class CollectManager;
class CtrlParent;
class CtrlWindow;
class DevDataManager;
class DevWindow;
class GameSaveLoad;
class LevelUpEffect;
class MissionManager;
class MoneyCalVal;
class MoneyPopManager;
class OutingManager;
class SoundClick;
class SpawnCat;
class SquareCtrl;
class SquareRoute;
class StringManager;
class ToyWin;
class Tutorial;
class UpgradeDevEffect;
class ZUVMailManager;
class ZUVReviewManager;
enum class TutorialStep;

// The hub of the village. It knows every cat and facility, builds facilities, takes in adopted
// cats, and keeps offering the head of the waiting line to a facility drawn at random.
class TotalManager : public Component {
 public:
  static constexpr int kCatsPerFacility = 3;

  // The facilities on whose plots the trees of `treeList` stand.
  static constexpr std::array kWoodedPlots = {facility::kGrooming,   facility::kCabinet,
                                              facility::kRestaurant, facility::kMassage,
                                              facility::kBakery,     facility::kBoxCastle};

  // A cat that gets up from its seat leaves a money bubble there.
  void SetCusInOutAlert(int devNum, bool isIn, Vec2 catPos);

  // Takes in an adopted cat of a kind. Paying, counting it in the record and saving are the
  // caller's.
  void AddCat(int num);
  // Whether the player owns fewer cats than the cap; the cats of the packages count as well.
  bool MaxCheck() const;
  void MaxChange();

  // Builds the next facility, which has been paid for. On a built one it shows a level-up.
  void AddDev(int num);
  // The show of a new grade (`skillNum` 1) or star (2).
  void SkillUpDev(int num, int skillNum, bool twoStar);
  void SkillNum1LevelUpCheck();

  // Holds the camera on a facility while its window is open.
  void CtrlDev(int num);
  void CtrlClose();

  // Switch on what was built in earlier runs.
  void DevSet();
  void LoadDev(int num);

  // The dispatch loop.
  Routine CatAct();
  // A cat stands in the line at most once.
  void JoinLine(CatCtrl* cat);
  void LeaveLine(const CatCtrl* cat);

  // In real time.
  Routine DoAfterTime(float time, std::function<void()> task);

  void TestSetting() {}
  Routine Test();

  ZUVReviewManager* rm = nullptr;
  ZUVMailManager* mail = nullptr;
  StringManager* sm = nullptr;
  Tutorial* tuto = nullptr;
  SquareRoute* sr = nullptr;
  UpgradeDevEffect* ude = nullptr;
  CatDataManager* cdm = nullptr;
  GameSaveLoad* gsl = nullptr;
  DevDataManager* devDataManager = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  CtrlWindow* ctrlW = nullptr;
  CollectManager* cm = nullptr;
  OutingManager* om = nullptr;
  MissionManager* missionManager = nullptr;
  MoneyPopManager* moneyPopManager = nullptr;
  SoundClick* sound = nullptr;
  CatWindow* catWin = nullptr;
  DevWindow* devWin = nullptr;
  ToyWin* toyWin = nullptr;
  CameraZoomMove* cam = nullptr;
  SpawnCat* sc = nullptr;
  LevelUpEffect* levelUpEffect = nullptr;

  std::array<SquareCtrl*, 2> squareCtrl{};  // The squares that have toys, by number.
  std::array<CtrlParent*, facility::kCount> devCtrlList{};
  std::array<CtrlParent*, facility::kCount> devGUIList{};  // Name plates and upgrade markers.
  std::array<Object*, kWoodedPlots.size()> treeList{};
  Object* poolCat = nullptr;
  Vec2 ctrlOffset;  // From a facility to where the camera rests while its window is open.

  int max = 0;                         // How many cats the village has room for.
  std::vector<CatCtrl*> catList;       // In the order of their making.
  std::vector<CatCtrl*> catIsWaiting;  // The waiting line, head first.
  float repeatCatActTime = 1;
  int respawnCatAct = 0;  // Dispatch passes ended. Until there was one a cat, the loop hurries.

  // For developers: send every cat to one facility or, with both switches, to one toy.
  bool isTest = false;
  bool isTestForToy = false;
  int testDevNum = 0;
  int testToyNum = 0;

  // Raised with the index of the facility just built.
  Event<int> onDevMake;

 private:
  void OnStart() override;

  int LastBuilt() const;
  TutorialStep Step() const;
  void Build(int num);
  void ShowPlate(int num);
  void ClearPlot(int num);
  void PlayBuildShow(int num);
  void PromptReview();

  Wait Pause(float seconds) const;
  bool BeginPass();
  void OfferHead(int facilityIndex);

  REFERENCES(rm, mail, sm, tuto, sr, ude, cdm, gsl, devDataManager, moneyCalVal, ctrlW, cm, om,
             missionManager, moneyPopManager, sound, catWin, devWin, toyWin, cam, sc, levelUpEffect,
             squareCtrl, devCtrlList, devGUIList, treeList, poolCat);
};

}  // namespace tovalin
