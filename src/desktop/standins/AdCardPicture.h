#pragma once

#include "base/Bitmap.h"
#include "platform/Graphics.h"

namespace tovalin {

class AdCard;
class Fonts;

// How the stand-in ad looks: it fills the screen with a ring that empties as its seconds pass, the
// seconds left inside, and a cross in the corner that closes it early. It has no words, so that it
// needs no language.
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
  Bitmap Paint(int secondsLeft) const;
  void PutDigits(Bitmap& picture, int number, Vec2 centre) const;

  Graphics& graphics_;
  Fonts& fonts_;
  TextureId texture_ = TextureId::None;
  Size size_;
  int secondsShown_ = -1;
};

}  // namespace tovalin
