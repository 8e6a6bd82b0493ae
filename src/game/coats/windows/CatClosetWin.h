#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class Label;
class StringManager;

// The closet, which has nothing in it yet but a notice saying so.
class CatClosetWin : public Component {
 public:
  void Open() {}
  void ChangeText();

  StringManager* sm = nullptr;
  std::array<Label*, 2> texts{};  // The title and the notice.

 private:
  REFERENCES(sm, texts);
};

}  // namespace tovalin
