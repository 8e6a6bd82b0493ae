/*
 * Judges a version text by its first number and shows the verdict at start.
 */
#include "game/devtools/TestSplit.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/ui/Label.h"

namespace tovalin {

std::string TestSplit::Examine(std::string_view examined) {
  if (examined.empty()) return "isNullorEmpty";
  // Only the first part is parsed: "2.10.3" gives "True ::: 2", and "x.1" gives "error".
  const std::optional<int> major = ParseNumber<int>(Split(examined, '.').front());
  if (!major) return "error";
  return Format("{0} ::: {1}", *major < 3 ? "True" : "False", *major);
}

void TestSplit::OnStart() { text->SetText(Examine(examined)); }

}  // namespace tovalin
