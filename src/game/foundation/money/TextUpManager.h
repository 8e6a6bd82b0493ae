#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class GetHeart;
class MoneyCalVal;

// The amounts that float up from collected bubbles.
class TextUpManager : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/GetHeart";

  // Shows the money of a visit, or its double.
  void ShowTextUpEffect(Vec2 transformPos, bool isX2);

  MoneyCalVal* mcv = nullptr;
  std::vector<GetHeart*> textList;  // Only grows.

 private:
  REFERENCES(mcv);
};

}  // namespace tovalin
