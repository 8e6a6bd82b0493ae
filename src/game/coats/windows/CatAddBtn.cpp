/*
 * Writes what its owner passes into one row's labels and swaps the row between its offer and its
 * lock. ShowOpen and SetCloseTest each set both halves, so either call leaves just one showing.
 */
#include "game/coats/windows/CatAddBtn.h"

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyTextUtil.h"

namespace tovalin {

void CatAddBtn::ShowOpen() {
  open->SetActive(true);
  close->SetActive(false);
}

void CatAddBtn::SetCloseTest(std::string_view title) {
  closeTitleText->SetText(title);
  close->SetActive(true);
  open->SetActive(false);
}

void CatAddBtn::ChangeInviteText(std::string_view text) { inviteText->SetText(text); }

void CatAddBtn::MaxText(int cur, int max) { maxText->SetText(Format("{0} / {1}", cur, max)); }

void CatAddBtn::ChangeNeedText(LimitVal needToMakeCat) {
  MoneyTextUtil::SetMoneyNonAlloc(needText, needToMakeCat, "needCatText", /*withSprite=*/true);
}

// The price comes back with the next ChangeNeedText.
void CatAddBtn::ChangeNeedTextMax() { needText->SetText("<sprite=1>"); }

}  // namespace tovalin
