/*
 * Dresses a list slot in a cat's rig and coat and sets its place on screen.
 */
#include "game/coats/windows/CatListBlank.h"

#include "engine/Object.h"
#include "engine/skeleton/Skeleton.h"

namespace tovalin {

void CatListBlank::SetCatImage(const Rig& asset, SkinRef coat) {
  skin = std::move(coat);
  catImage->SetActive(true);
  catImage->SetRig(&asset);
  // Uses the member, because `coat` has been moved from.
  catImage->SetSkin(skin);
  catImage->Play(Track::Body, "Idle_Act", Loop::Yes);
}

void CatListBlank::SetPosition(int x, int y) {
  object().position = {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace tovalin
