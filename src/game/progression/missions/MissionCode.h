#pragma once

namespace tovalin {

// What a mission counts. The numbers are stored, and end the keys of the missions' texts.
enum class MissionCode : int {
  PetCat = 0,  // Target 1 for a content cat, else 0.
  BuildFacility = 1,
  LevelUpFacility = 3,
  CollectBubble = 5,
  CollectAdLetter = 8,
  TakeThanksGift = 9,
  TakeCoinPacket = 10,
  TakeScreenshot = 11,
  CollectFreeLetter = 12,
  RerollCoat = 13,
  OpenBox = 14,
  OpenWallpaperMaker = 15,

  // Never reported: these only choose a description.
  PetStrollingCatText = 16,
  PetContentCatText = 17,
};

}  // namespace tovalin
