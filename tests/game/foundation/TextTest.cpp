/*
 * Checks the game's texts in every language, the parser that reads them and the choice of
 * language. The first test goes through all English keys and compares each translation's inserts
 * with the English ones, using Inserts. The others feed the parser faulty rows and follow the
 * language from the device's setting to the player's choice.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/Glyphs.h"
#include "engine/ui/TextLayout.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/foundation/text/TextTable.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Its placeholders and inline icons.
std::multiset<std::string> Inserts(const std::string& text) {
  // A multiset, so translations may reorder their inserts but must repeat each one equally often.
  std::multiset<std::string> inserts;
  for (std::size_t at = 0; (at = text.find_first_of("{<", at)) != text.npos; ++at) {
    // Cuts just before the closing sign: "{0} <b>" gives "{0" and "<b".
    inserts.insert(text.substr(at, text.find_first_of("}>", at) - at));
  }
  return inserts;
}

TEST(TextTest, EveryTextIsTranslatedWithTheSameInsertsAndCanBeDrawn) {
  TestGame game;
  StringManager& sm = game.Get<StringManager>();
  TextLayout layout;
  for (const auto& [key, english] : sm.lang[Language::language_English]) {
    for (int language = 0; language < Language::kCount; ++language) {
      const std::string& text = sm.GetLang(key, language);
      SCOPED_TRACE(key + " in " + std::string(Language::Code(language)));
      EXPECT_EQ(text.empty(), key == "emptyString");
      EXPECT_EQ(Inserts(text), Inserts(english));
      // Each language is laid out with its own font, since a glyph may be present in one and
      // absent from another.
      layout.Read(text, /*rich=*/true, Glyphs::Shared(), Language::FontOf(language));
      EXPECT_EQ(layout.missingGlyphs(), 0);
    }
  }
}

TEST(TextTest, AFaultySourceIsRefused) {
  // The rest of a row after its key: thirteen texts. The first contains a backslash and an n,
  // which the parser turns into a real newline.
  const std::string texts = ",a\\nb,b,c,d,e,f,g,h,i,j,k,l,m\n";
  EXPECT_EQ(ParseTextTable("header\nHello" + texts)[0]["Hello"], "a\nb");
  const std::string hello = "Hello" + texts;
  // In turn: the same key twice, a text for the key that has to stay empty, and one column too
  // many.
  for (const std::string& rows :
       {hello + hello, "emptyString" + texts, "Hello,one too many" + texts}) {
    EXPECT_THROW(ParseTextTable("header\n" + rows), std::runtime_error) << rows;
  }
}

TEST(TextTest, TheDevicesLanguageHoldsUntilThePlayerChoosesAnother) {
  EXPECT_EQ(Language::GetLanguageNum("zh"), Language::language_ChinaS);
  EXPECT_EQ(Language::GetLanguageNum("zh-Hant"), Language::language_ChinaT);
  EXPECT_EQ(Language::GetLanguageNum("th"), Language::language_English);

  TestGame game({.language = "fr"});
  StringManager& sm = game.Get<StringManager>();
  EXPECT_EQ(sm.GetLang("Cancel0"), "Annuler");
  EXPECT_EQ(sm.GetKey("Réglages"), "SettingTitle");
  // GetKey searches the current language only, so the English title is not found while French is
  // on.
  EXPECT_EQ(sm.GetKey("Settings"), std::nullopt);
  EXPECT_EQ(sm.GetLang("NoSuchKey"), "");

  // kCount is one past the last language. After the restart the texts are English, so neither that
  // number nor the device's French is used.
  sm.ChangeLang(Language::kCount);
  game.Restart();
  EXPECT_EQ(game.Get<StringManager>().GetLang("Cancel0"), "Cancel");
}

}  // namespace
}  // namespace tovalin
