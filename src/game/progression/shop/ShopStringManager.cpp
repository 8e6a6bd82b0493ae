/*
 * Writes the shop's texts into its labels in the current language. ChangeText looks up each text
 * by key and, for most lists, assigns it by position, so the order of its arrays has to match the
 * order in which the label lists were filled. Package names are written twice, once broken over
 * lines and once on a single line.
 */
#include "game/progression/shop/ShopStringManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {
namespace {

// ";" marks where a long name may break.
std::string Broken(std::string text, bool lineBreak) {
  // "Snow;Cat" becomes two lines, or "SnowCat" on one: the mark is removed without leaving a
  // space.
  if (lineBreak) {
    std::ranges::replace(text, ';', '\n');
  } else {
    std::erase(text, ';');
  }
  return text;
}

void Fill(const std::vector<Label*>& labels, std::size_t i, const std::string& text) {
  // A list that is too short or has an empty place is passed over, so a layout may leave labels
  // out.
  if (i < labels.size() && labels[i]) labels[i]->SetText(text);
}

}  // namespace

void ShopStringManager::ChangeText() {
  StringManager& sm = *gsl->stringManager;
  const auto lang = [&sm](std::string_view key) { return sm.GetLang(key); };

  const std::array<const char*, 7> titles{"ShopTitle", "ThanksPresent", "Coin",        "Box1",
                                          "Gems",      "ThanksPresent", "ADCntWatched"};
  for (std::size_t i = 0; i < titles.size(); ++i) Fill(texts, i, lang(titles[i]));

  const std::string title = lang("PackageTitle");
  // The fourth name is used as it is; the others are set into the title pattern.
  const std::array<std::string, 5> named{Format(title, lang("SpeCatName0")),
                                         Format(title, lang("SpeCatName1")),
                                         Format(title, lang("SpeCatName2")), lang("PackageName0"),
                                         Format(title, lang("PackageName1"))};
  for (std::size_t i = 0; i < named.size(); ++i) {
    Fill(packageNames, i, Broken(named[i], true));
    Fill(packageNames2, i, Broken(named[i], false));
  }

  for (Label* label : removeadTexts) label->SetText(lang("RemoveAd"));
  // Sorted by length, unlike ShopManager's Packet values, so these positions cannot be used as
  // packet numbers.
  const std::array<int, 4> hours{1, 3, 6, 12};
  for (std::size_t i = 0; i < hours.size(); ++i)
    Fill(coinNames, i, Format(lang("CoinTime"), hours[i]));
  Fill(boxNames, 0, lang("Box0"));
  Fill(boxNames, 1, lang("Box1"));
  for (Label* label : watchADs) label->SetText(lang("WatchAD"));
  for (Label* label : useForFrees) label->SetText(lang("FreeToUse"));

  // The numbers are literals, so changing a package's gifts or effects in PackageManager does not
  // change them.
  const std::array<std::string, 7> details{Format(lang("PackageDesc0"), 20),   lang("SpeCatName0"),
                                           Format(lang("PackageDesc2"), 25),   lang("SpeCatName1"),
                                           Format(lang("PackageDesc1"), 5),    lang("SpeCatName2"),
                                           Format(lang("PackageDesc3"), 12, 1)};
  for (std::size_t i = 0; i < details.size(); ++i) Fill(packageDetails, i, details[i]);

  if (shopDetailPercent) shopDetailPercent->SetActive(false);
}

}  // namespace tovalin
