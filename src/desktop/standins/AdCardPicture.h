#pragma once

#include <string>

#include "base/Bitmap.h"
#include "platform/Graphics.h"
#include "platform/RewardedAds.h"

namespace tovalin {

class AdCard;
class Fonts;

// How the stand-in ad looks: it fills the screen with a ring that empties as its seconds pass, the
// seconds left inside, and a cross in the corner that closes it early. Above the ring it says that
// it is an ad, and below it what waiting and closing early bring, in the words the game gave.
class AdCardPicture {
 public:
  AdCardPicture(Graphics& graphics, Fonts& fonts) : graphics_(graphics), fonts_(fonts) {}
  ~AdCardPicture();
  AdCardPicture(const AdCardPicture&) = delete;
  AdCardPicture& operator=(const AdCardPicture&) = delete;

  // Draws the card on the screen, in place of the game.
  void Draw(const AdCard& card);

  // `point` is in pixels of the screen from its bottom left, as input gives it.
  bool IsOnClose(Vec2 point) const;

 private:
  // A block of lines, each centred on `centre.x`, the block on `centre.y`.
  struct Lettering {
    std::string text;
    Font font = Font::Japanese;
    int em = 0;
    Vec2 centre;
    float width = 0;  // Longer texts are broken into lines.
    Color color;
  };

  Bitmap Paint(int secondsLeft, const RewardedAds::Words& words) const;
  void Put(Bitmap& picture, const Lettering& lettering) const;
  float WidthOf(std::u32string_view line, Font font, int em) const;

  Graphics& graphics_;
  Fonts& fonts_;
  TextureId texture_ = TextureId::None;
  Size size_;
  int secondsShown_ = -1;
  RewardedAds::Words wordsShown_;
};

}  // namespace tovalin
