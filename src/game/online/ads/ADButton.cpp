#include "game/online/ads/ADButton.h"

#include "engine/ui/Label.h"

namespace tovalin {

// TODO: only the outline stands.

void ADButton::SetAdButtonAvailableSetting() {}

void ADButton::SetTextAdCnt(int cnt) {
  for (Label* label : textADCnt) label->SetText(std::to_string(cnt));
}

}  // namespace tovalin
