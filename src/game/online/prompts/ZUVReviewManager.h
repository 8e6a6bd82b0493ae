#pragma once

#include "base/Event.h"
#include "engine/Component.h"

namespace tovalin {

class AlertManager;
class Animator;
class Button;
class GameSaveLoad;
class Particles;
class ZUVMailManager;
class ZUVRemoteConfigManager;

// Invites the player to review the game in the store. Its button shows while the mailbox's review
// reward can still be earned; once, when the fourth facility is built, it also asks. A player who
// agrees is sent to the store page and, back in the game, counts as having reviewed, which the
// mailbox hears of and rewards.
class ZUVReviewManager : public Component {
 public:
  // Shows the button, when the review can still be rewarded.
  void ShowReviewBtn();
  // Shows the button and the question, unless the player has reviewed and been rewarded for it.
  void AskReview();

  // The player has come back from the store page.
  Event<> onReviewed;

  ZUVMailManager* mm = nullptr;
  AlertManager* reviewAlert = nullptr;
  GameSaveLoad* gsl = nullptr;
  ZUVRemoteConfigManager* rcm = nullptr;
  Button* reviewBtn = nullptr;
  Animator* reviewBtnParentAnim = nullptr;  // "Show" and "Hide", on the button's object.
  Particles* reviewBtnParticleUI = nullptr;

 private:
  REFERENCES(mm, reviewAlert, gsl, rcm, reviewBtn, reviewBtnParentAnim, reviewBtnParticleUI);

  void OnCreate() override;

  void ShowButton();
  void HideButton();
  Routine Review();
};

}  // namespace tovalin
