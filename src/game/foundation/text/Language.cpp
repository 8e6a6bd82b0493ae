/*
 * Answers each question about a language from one constant table, indexed by language number.
 */
#include "game/foundation/text/Language.h"

#include <array>

namespace tovalin {
namespace {

struct Facts {
  std::string_view code;
  std::string_view ownName;
  Font font = Font::Japanese;
};

// The order must match the `language_` constants: row 4 is "en", as `language_English` is 4. Rows
// that name no font take the default in `Facts`.
constexpr std::array<Facts, Language::kCount> kLanguages{{
    {"ko", "한국어", Font::Korean},
    {"ja", "日本語", Font::Japanese},
    {"zh-Hans", "简体中文", Font::ChineseSimplified},
    {"zh-Hant", "繁體中文", Font::ChineseTraditional},
    {"en", "English"},
    {"ru", "Русский"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"de", "Deutsch"},
    {"vi", "Tiếng Việt"},
    {"id", "Indonesia"},
    {"pt", "Português"},
    {"es", "Español"},
}};

}  // namespace

int Language::GetLanguageNum(std::string_view systemLanguage) {
  for (int language = 0; language < kCount; ++language) {
    if (kLanguages[language].code == systemLanguage) return language;
  }
  // Codes are compared whole, so a bare "zh" matches no row and is taken as simplified Chinese
  // here, while "pt-BR" would give English.
  return systemLanguage == "zh" ? language_ChinaS : language_English;
}

// The number is not checked here, so it must be one that `IsValid` accepts.
std::string_view Language::Code(int language) { return kLanguages[language].code; }

std::string_view Language::OwnName(int language) { return kLanguages[language].ownName; }

Font Language::FontOf(int language) { return kLanguages[language].font; }

}  // namespace tovalin
