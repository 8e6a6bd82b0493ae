#pragma once

#include <string_view>

#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class Button;
class Label;

// One kind's row in the invitation window: its offer once it is open, and a lock until then.
class CatAddBtn : public Component {
 public:
  void ShowOpen();
  // Shows the lock under this title.
  void SetCloseTest(std::string_view title);

  void ChangeInviteText(std::string_view text);
  void MaxText(int cur, int max);
  void ChangeNeedText(LimitVal needToMakeCat);
  // A cat's face in place of the price.
  void ChangeNeedTextMax();

  Object* open = nullptr;
  Object* rare = nullptr;
  Label* catName = nullptr;
  Label* maxText = nullptr;
  Button* infoBtn = nullptr;
  Label* seeRareCatInfo = nullptr;
  Button* btn = nullptr;
  Label* inviteText = nullptr;
  Label* needText = nullptr;

  Object* close = nullptr;
  Label* closeTitleText = nullptr;
  Label* closeNeedText = nullptr;

 private:
  REFERENCES(open, rare, catName, maxText, infoBtn, seeRareCatInfo, btn, inviteText, needText,
             close, closeTitleText, closeNeedText);
};

}  // namespace tovalin
