#pragma once

#include <string_view>

#include "platform/Fonts.h"

namespace tovalin {

// The language numbers: the player record's `language`, and the columns of the text table.
struct Language {
  static constexpr int language_Korea = 0;
  static constexpr int language_Japan = 1;
  static constexpr int language_ChinaS = 2;
  static constexpr int language_ChinaT = 3;
  static constexpr int language_English = 4;
  static constexpr int language_Russia = 5;
  static constexpr int language_France = 6;
  static constexpr int language_Italy = 7;
  static constexpr int language_Germany = 8;
  static constexpr int language_Vietnam = 9;
  static constexpr int language_Indonesia = 10;
  static constexpr int language_Portugal = 11;
  static constexpr int language_Spain = 12;
  static constexpr int kCount = 13;

  static constexpr bool IsValid(int language) { return language >= 0 && language < kCount; }

  // From the device's language code; English for one that the game does not speak.
  static int GetLanguageNum(std::string_view systemLanguage);

  static std::string_view Code(int language);
  // What its speakers call it.
  static std::string_view OwnName(int language);
  static Font FontOf(int language);
};

}  // namespace tovalin
