#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Label;

// Checks how a version text splits: when it starts, `text` shows "isNullorEmpty" for an empty
// `examined`, else whether the number before its first "." is below 3, " ::: " and that number, or
// "error" when that part is no whole number.
class TestSplit : public Component {
 public:
  static std::string Examine(std::string_view examined);

  std::string examined;
  Label* text = nullptr;

 private:
  REFERENCES(text);

  void OnStart() override;
};

}  // namespace tovalin
