/*
 * Offers the review button and its question, sends the player to the store and records the return.
 * The mailbox decides whether a review can still be rewarded, and hears of it through onReviewed.
 * The amount in the question comes from the remote values.
 */
#include "game/online/prompts/ZUVReviewManager.h"

#include <string>

#include "base/Format.h"
#include "base/cloud/RewardState.h"
#include "engine/Runtime.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/mail/ZUVMailManager.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// The store page opens, and the game waits this long before it looks for the player's return.
constexpr double kLeaveSeconds = 0.5;

}  // namespace

void ZUVReviewManager::OnCreate() {
  reviewBtn->onClick.Add([this] { AskReview(); });
  reviewBtn->SetActive(false);
}

void ZUVReviewManager::ShowButton() {
  reviewBtn->SetActive(true);
  reviewBtnParentAnim->SetEnabled(true);
  reviewBtnParentAnim->Play("Show");
  reviewBtnParticleUI->Play();
}

void ZUVReviewManager::HideButton() { reviewBtn->SetActive(false); }

void ZUVReviewManager::ShowReviewBtn() {
  if (mm->ShouldShowReviewWindow()) ShowButton();
}

void ZUVReviewManager::AskReview() {
  PlayerData& data = gsl->data;
  // A player who has not reviewed is asked even when no reward is open; one who has is asked only
  // while the mailbox would still reward it.
  if (data.reviewed && !mm->ShouldShowReviewWindow()) return HideButton();
  const std::optional<int> gems = rcm->TryGetGemData(MailReward::Review);
  if (!gems) return;
  ShowButton();
  StringManager& texts = *gsl->stringManager;
  reviewAlert->AlertOkCancel(
      texts.GetLang("WriteReview"), Format(texts.GetLang("ReviewDesc"), *gems),
      texts.GetLang("OK2"), [this] { StartRoutine(Review()); }, texts.GetLang("Cancel2"),
      [this] {
        HideButton();
        // The mailbox reads this flag at its next check, so a review row not yet taken stops being
        // clear.
        gsl->data.reviewed = false;
      });
}

// Coming back is all that is looked for; whether a review was written is not known here.
Routine ZUVReviewManager::Review() {
  platform().links.OpenUrl(platform().settings.Text("links.store"));
  // The game may still have focus just after the link opens; without this pause the wait below
  // could end at once.
  co_await GameTime(kLeaveSeconds);
  const Wait back = Until([] { return Runtime::Current().hasFocus(); });
  co_await back;
  // Set and saved before the event, because the mailbox checks its review row against this flag
  // and would otherwise undo the milestone.
  gsl->data.reviewed = true;
  gsl->SaveReviewData();
  gsl->SaveGameData();
  onReviewed.Raise();
  reviewBtnParentAnim->Play("Hide");
  reviewBtnParticleUI->Stop();
}

}  // namespace tovalin
