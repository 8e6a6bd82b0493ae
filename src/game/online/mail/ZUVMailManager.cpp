/*
 * Runs the mailbox on a list of reward rows that belongs to the data manager and is held here by
 * pointer. Milestone events and the end of each remote fetch lead to the same question, answered
 * by TryGetCurRewardId: which row can be paid now. Its answer decides whether the icon shows, what
 * the window says and what GetReward pays. OnStart must come first, since the row lookups find
 * nothing until it has set the pointer. The window and icon buttons do nothing until the first
 * fetch has ended.
 */
#include "game/online/mail/ZUVMailManager.h"

#include <string>

#include "engine/draw/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/online/mail/MailViews.h"
#include "game/online/mail/ZUVMailRewardDataManager.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "game/online/prompts/ZUVReviewManager.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {

void ZUVMailManager::OnStart() {
  isInit_ = false;
  isWaitingByGettingReward_ = false;
  tuto->onTutorialEnd.Add([this] { GetResponse(MailReward::Tutorial); });
  rm->onReviewed.Add([this] { GetResponse(MailReward::Review); });
  rcm->onGetRemoteConfigData.Add([this] { TurnOnMailManager(); });
  // The icon starts hidden and stays so until a fetch ends or a milestone is reached.
  ShowAndHideIconBtn(false);
  mmrdm->LoadData();
  // The pointer is to the data manager's own vector, so a change to a row here is what SaveData
  // later writes.
  rewardStatList_ = &mmrdm->RewardStatList();
}

// Runs after every fetch, so isInit_ guards the handlers: added twice, one click would run
// GetReward twice. The flag is set before the check because ShowAndHideIconBtn keeps the red mark
// off without it.
void ZUVMailManager::TurnOnMailManager() {
  if (!isInit_) {
    mailIconBtn->onClick.Add([this] { Open(); });
    mailWin->xBtn->onClick.Add([this] { Close(); });
    rgw->rewardGetBtn->onClick.Add([this] { GetReward(); });
  }
  isInit_ = true;
  CheckCurRewardAtFirst();
}

// Gives null for an id outside the list and before OnStart, so callers test the pointer instead of
// the range.
const RewardState* ZUVMailManager::Row(int id) const {
  if (!rewardStatList_ || id < 0 || id >= std::ssize(*rewardStatList_)) return nullptr;
  return &(*rewardStatList_)[id];
}

bool ZUVMailManager::ShouldShowReviewWindow() const {
  const RewardState* review = Row(MailReward::Review);
  return review && gsl->data.devCnt >= facility::kCabinet && !review->isClear &&
         review->isWorking && !review->gotReward;
}

// Writes as well as reads: isClear is overwritten from the player record before it is tested, so a
// flag set by GetResponse lasts only if the record agrees. The scan stops at the first clear row;
// with both rewards waiting, the lower id is offered first and the other after it is taken.
std::optional<int> ZUVMailManager::TryGetCurRewardId() {
  if (!rewardStatList_) return std::nullopt;
  for (int id = 0; id < std::ssize(*rewardStatList_); ++id) {
    RewardState& row = (*rewardStatList_)[id];
    if (row.gotReward || !row.isWorking) continue;
    if (id == MailReward::Tutorial) row.isClear = OpensTutorialReward(gsl->data.tutoNum);
    if (id == MailReward::Review) row.isClear = gsl->data.reviewed;
    if (row.isClear) return id;
  }
  return std::nullopt;
}

bool ZUVMailManager::CanGetReward(int id) const {
  const RewardState* row = Row(id);
  return row && !row->gotReward && row->isWorking && row->isClear;
}

void ZUVMailManager::ShowAndHideIconBtn(bool shown) {
  mailIconBtn->SetActive(shown);
  alertImg->SetActive(shown && isInit_);
}

void ZUVMailManager::SetAlert(bool on) { alertImg->SetActive(on && isWaitingByGettingReward_); }

// Brings the icon, the waiting flag and the window's texts in line with the rows. SetWinUI comes
// after the icon is shown because, for a row without an amount, it hides the icon again and clears
// the flag.
void ZUVMailManager::CheckCurRewardAtFirst() {
  const std::optional<int> current = TryGetCurRewardId();
  if (!current) {
    isWaitingByGettingReward_ = false;
    ShowAndHideIconBtn(false);
    return;
  }
  isWaitingByGettingReward_ = true;
  ShowAndHideIconBtn(true);
  SetWinUI(*current);
  TurnReviewBtnOnAtFirst();
}

void ZUVMailManager::TurnReviewBtnOnAtFirst() {
  if (ShouldShowReviewWindow()) rm->ShowReviewBtn();
}

void ZUVMailManager::GetResponse(int rewardCode) {
  if (!rewardStatList_) return;
  const RewardState* row = Row(rewardCode);
  if (!row || !row->isWorking || row->gotReward) return;
  // A reward without an amount is refused before its row is marked, so nothing is saved for it.
  if (!rcm->TryGetGemData(rewardCode)) return ErrorOuccured();
  (*rewardStatList_)[rewardCode].isClear = true;
  isWaitingByGettingReward_ = true;
  mmrdm->SaveData();
  mailIconBtn->SetActive(true);
  // Set directly, since ShowAndHideIconBtn would leave the mark off for a milestone reached before
  // the first fetch has ended.
  alertImg->SetActive(true);
}

void ZUVMailManager::SetWinUI(int id) {
  const std::optional<int> gems = rcm->TryGetGemData(id);
  if (!gems) return ErrorOuccured();
  StringManager& texts = *gsl->stringManager;
  rgw->reward->SetText("<sprite=3> " + std::to_string(*gems));
  rgw->descTitle->SetText(texts.GetLang("MailRewardDescTitle" + std::to_string(id)));
  rgw->desc->SetText(texts.GetLang("MailRewardDesc" + std::to_string(id)));
  rgw->btnText->SetText(texts.GetLang("GetReward"));
  // Relies on isClear as TryGetCurRewardId has just refreshed it; each caller asks that method for
  // the id first.
  const bool takeable = CanGetReward(id);
  rgw->rewardGetBtn->interactable = takeable;
  alertImg->SetActive(takeable);
}

void ZUVMailManager::Open() {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  mailWin->bg->SetActive(true);
  // Stopped first so that the effect starts from its beginning each time.
  mailWin->openParticle->Stop();
  mailWin->openParticle->Play();
  if (const std::optional<int> current = TryGetCurRewardId()) SetWinUI(*current);
  mailWin->SetActive(true);
}

void ZUVMailManager::HideWindow() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  mailWin->bg->SetActive(false);
  mailWin->openParticle->Stop();
  mailWin->SetActive(false);
}

// Checks again after hiding, so a second reward that is ready brings the icon back.
void ZUVMailManager::Close() {
  HideWindow();
  CheckCurRewardAtFirst();
}

// The waiting flag stops a second click from paying again. With no row to pay or no amount for it,
// both cases end as an empty gems and turn the mailbox off.
void ZUVMailManager::GetReward() {
  if (!isWaitingByGettingReward_ || !rewardStatList_) return;
  const std::optional<int> current = TryGetCurRewardId();
  const std::optional<int> gems = current ? rcm->TryGetGemData(*current) : std::nullopt;
  if (!gems) return ErrorOuccured();
  // An amount of nothing pays nothing, and the reward goes on waiting.
  if (*gems <= 0) return;

  // The gems are booked and saved before the row is marked taken, in the same frame.
  (void)mcv->SetJewerly(true, -1, *gems);
  sc->ClickSound(AudioClipType::Item_Money);
  RewardState& row = (*rewardStatList_)[*current];
  // Must be set before Close, whose check would otherwise find this same row and offer it again.
  row.gotReward = true;
  row.gemGot = *gems;
  isWaitingByGettingReward_ = false;
  mmrdm->SaveData();
  ce->ClickEffectShow(ClickEffect::kGems, rgw->rewardGetBtn->object().CanvasPosition());
  ShowAndHideIconBtn(false);
  // Comes after the icon is hidden: if the tutorial reward was taken and the review one is clear
  // too, this shows the icon again for the review.
  Close();
  gdm->SaveDataToServer();
}

// Uses HideWindow and not Close: Close checks the rows again, would meet the same row without an
// amount and come back here without end.
void ZUVMailManager::ErrorOuccured() {
  mailIconBtn->interactable = false;
  isWaitingByGettingReward_ = false;
  ShowAndHideIconBtn(false);
  HideWindow();
}

void ZUVMailManager::ChangeText() {
  rgw->title->SetText(gsl->stringManager->GetLang("MailRewardTitle"));
  if (const std::optional<int> current = TryGetCurRewardId()) SetWinUI(*current);
}

}  // namespace tovalin
