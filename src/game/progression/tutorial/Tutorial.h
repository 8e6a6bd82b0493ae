#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/cloud/TutorialStep.h"
#include "engine/Component.h"

namespace tovalin {

class Animator;
class Button;
class CameraZoomMove;
class GameSaveLoad;
class Label;
class LetterManager;
class QuickManager;
class ServiceQuickManager;
class SoundClick;
class StringManager;
class TotalManager;
class TutoTextBlank;

// Guides a new player through the first minutes, and gives the interface back piece by piece. Its
// whole state is the record's `tutoNum`: a step moves on when the player presses the one button it
// listens to, presses OK in its box, or when the game reports the event that the step waits for.
//
// The record is written as each step begins, before the new number is stored, so after a crash the
// game may resume one step early. Every step can be entered again on a restart.
class Tutorial : public Component {
 public:
  static constexpr int kBubbleCount = 12;
  static constexpr int kFingerCount = 9;

  bool CheckTutoFinished() const;
  // For tools that ask whether a tutorial is in play: one always is, finished or not.
  bool TutoIsDoIng() const { return true; }

  // Starts, or after a restart resumes, the tutorial.
  void TutoStart();
  // Enters a step.
  void TutoCheck(TutorialStep tutoNum);
  // Writes the texts of the record's step in the current language; the argument is not read.
  void TutoStringChange(TutorialStep tutoNum);

  void SetShowTextUI(const std::string& text);
  void HideTextUI();

  // Runs an action after so many seconds of real time.
  Routine DoAfterWait(std::function<void()> action, float time);

  CameraZoomMove* cam = nullptr;
  SoundClick* sc = nullptr;
  Animator* tutoUI = nullptr;  // The box, with the state "Show".
  Label* tutoUIText = nullptr;
  Label* tutoUIOKText = nullptr;
  Button* tutoUIBtn = nullptr;
  Button* skill1Btn = nullptr;  // The facility window's grade.
  Button* skill2Btn = nullptr;  // And its star.
  Button* build1Btn = nullptr;  // Builds the facility that the build window shows.
  Button* ctrlXBtn = nullptr;
  Object* catXBtn = nullptr;
  Object* buildDescXBtn = nullptr;
  Button* catRareXBtn = nullptr;
  std::vector<Object*> catWinToggles;
  std::vector<Object*> devWinToggles;
  std::array<Object*, kFingerCount> fingerList{};
  // These are hidden by scaling them to nothing.
  Object* sideUI = nullptr;
  Button* catBtn = nullptr;
  Button* missionBtn = nullptr;
  Button* buildBtn = nullptr;  // Opens the facility list.
  Button* catInviteBtn = nullptr;
  Object* catDev2CtrlIcon = nullptr;
  Object* spawnUI = nullptr;  // The outing box.
  Object* skillToggle = nullptr;
  std::array<TutoTextBlank*, kBubbleCount> tutoBlank{};
  Label* holdDownBtnText = nullptr;

  GameSaveLoad* gsl = nullptr;
  QuickManager* qm = nullptr;
  ServiceQuickManager* sqm = nullptr;
  LetterManager* lm = nullptr;
  TotalManager* tm = nullptr;
  StringManager* sm = nullptr;

  static constexpr TutorialStep kNoStep{-999};
  TutorialStep tutoUINum = kNoStep;  // The step that OK enters.
  Event<> onTutorialEnd;

 private:
  REFERENCES(cam, sc, tutoUI, tutoUIText, tutoUIOKText, tutoUIBtn, skill1Btn, skill2Btn, build1Btn,
             ctrlXBtn, catXBtn, buildDescXBtn, catRareXBtn, catWinToggles, devWinToggles,
             fingerList, sideUI, catBtn, missionBtn, buildBtn, catInviteBtn, catDev2CtrlIcon,
             spawnUI, skillToggle, tutoBlank, holdDownBtnText, gsl, qm, sqm, lm, tm, sm);

  // A listener added to a button for the current step, kept so that it can be taken off again.
  struct Listening {
    Button* button = nullptr;
    ListenerId id = ListenerId::None;

    bool IsHeld() const { return button != nullptr; }
  };

  void EnterStep(TutorialStep step);
  void EndTutorial();
  TutorialStep ResumedStep(TutorialStep step) const;

  void ShowBox(std::string_view key, TutorialStep next);
  void ShowBubble(int bubble, std::string_view key);
  void HideBubble(int bubble);
  void ShowFinger(int finger, bool shown);
  void CameraTo(Vec2 pos, float zoom);
  void CameraToBubble(int bubble, float zoom);
  void CameraToFirstFacility();

  void Listen(Listening& held, Button* button, std::function<void()> action);
  void StopListening(Listening& held);
  void ListenToGoTo(Button* button, TutorialStep step);
  void ListenToClose(std::string_view bubbleKey);

  void SetQuickWindows(bool levelShown, bool buildShown);
  static void SetShown(Object* part, bool shown);
  static void SetScaled(Object* part, bool shown);
  void GiveInterfaceBack();

  std::string Text(std::string_view key) const;

  Listening tmp;
  Listening tmpL2;
};

}  // namespace tovalin
