#pragma once

#include <functional>
#include <string_view>

#include "game/foundation/interface/AlertViews.h"
#include "platform/Fonts.h"

namespace tovalin {

// The alerts with one button and with two. Callers pass finished texts. A button runs its action,
// which may be empty, and then closes the alert; a new alert replaces the one of its kind.
class AlertManager : public Component {
 public:
  using Action = std::function<void()>;

  void AlertOk(std::string_view title, std::string_view desc, std::string_view okText,
               Action listener = {});
  void AlertOkCancel(std::string_view title, std::string_view desc, std::string_view okText,
                     Action okListener, std::string_view cancelText, Action cancelListener = {});

  void ChangeFontsForUpdate(Font font);

  Object* bg = nullptr;
  tovalin::AlertOk* alertOk = nullptr;
  tovalin::AlertOkCancel* alertOkCancel = nullptr;
  bool alertOkCancelAns = false;  // Whether the last two-button alert was answered with OK.

 private:
  REFERENCES(bg);

  void Show(tovalin::AlertOk& view, std::string_view title, std::string_view desc,
            std::string_view okText);
  void Offer(tovalin::AlertOk& view, Button& button, Action action);
  void Close(tovalin::AlertOk& view);
};

}  // namespace tovalin
