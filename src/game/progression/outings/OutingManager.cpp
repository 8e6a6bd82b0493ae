#include "game/progression/outings/OutingManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/outings/SpawnBoxClick.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kTutorialOutingSeconds = 10;
constexpr int kMinutesAwayPerOuting = 10;

}  // namespace

void OutingManager::OutingStart(CatCtrl* cat) {
  cat->movement = inPos;
  cat->isOuting = true;
  cat->isOutingEnd = false;
}

void OutingManager::OutingInTheBox(CatCtrl* cat) {
  RefreshBox();
  cat->movement = outingPoint;
  cat->IntoTheOutingBox();
  ++catCnt;
  StartRoutine(OutingOutOfTheBox(cat));
}

Routine OutingManager::OutingOutOfTheBox(CatCtrl* cat) {
  const bool isTaught = gsl->data.tutoNum == TutorialStep::CollectOuting && catCnt == 1;
  co_await RealTime(isTaught ? kTutorialOutingSeconds : outingTime);
  --catCnt;
  ++gsl->data.outingFinishCat;
  RefreshBox();
  BringBack(cat);
}

Routine OutingManager::OutingOutOfTheBoxReturn(CatCtrl* cat) {
  co_await NextFrame();
  BringBack(cat);
}

void OutingManager::ReturnGetOuting() {
  PlayerData& data = gsl->data;
  if (!IsFreePlay(data.tutoNum) || !data.gameEndTimeOm || data.catCnt <= 0) return;
  const DateTime now = clock().UtcNow();
  const DateTime left = std::min(*data.gameEndTimeOm, now);
  data.gameEndTimeOm.reset();
  data.outingFinishCat += static_cast<int>((now - left).TotalMinutes()) / kMinutesAwayPerOuting;
  RefreshBox();
}

bool OutingManager::CheckOutingIncome() const { return gsl->data.outingFinishCat > 0; }

void OutingManager::RefreshBox() { spawnUI->ExistGetOutingMoney(CheckOutingIncome()); }

void OutingManager::BringBack(CatCtrl* cat) const {
  cat->SetActive(true);
  cat->PlaceAt(outingPoint);
  cat->ComeBackFromOuting(inPos);
}

}  // namespace tovalin
