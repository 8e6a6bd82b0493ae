#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class AlertOkCancel;
class GameSaveLoad;
class Label;

// The exit prompt, which the back key opens.
class QuitAlertManager : public Component {
 public:
  void QuitAlertOkCancel();
  void ChangeText();

  GameSaveLoad* gsl = nullptr;
  Object* bg = nullptr;
  AlertOkCancel* alertOkCancel = nullptr;
  std::array<Label*, 4> texts{};  // Title, question, OK, Cancel.

 private:
  REFERENCES(gsl, bg, alertOkCancel, texts);

  void OnCreate() override;

  void Show(bool shown);
};

}  // namespace tovalin
