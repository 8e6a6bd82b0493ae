/*
 * Floats a bubble's amount up from a point, reusing the first entry of `textList` that is not on
 * and building another when all are busy.
 */
#include "game/foundation/money/TextUpManager.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "game/foundation/interface/GetHeart.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyTextUtil.h"

namespace tovalin {

void TextUpManager::ShowTextUpEffect(Vec2 transformPos, bool isX2) {
  const auto index = std::ranges::find(textList, false, &GetHeart::isOn) - textList.begin();
  if (index == std::ssize(textList)) {
    const Template& build = runtime().scenes().FindTemplate(kTemplate);
    textList.push_back(Instantiate(build, object()).Get<GetHeart>());
  }
  // Still valid after growth, because the new entry landed at the old size, which is `index`.
  GetHeart& floating = *textList[index];
  floating.isOn = true;
  floating.object().SetWorldPosition(transformPos);
  MoneyTextUtil::SetMoneyNonAlloc(floating.text, isX2 ? mcv->catMoneyX2 : mcv->catMoney,
                                  "pop" + std::to_string(index), /*withSprite=*/true);
  // Activated last, when place and text are already set.
  floating.SetActive(true);
}

}  // namespace tovalin
