#pragma once

#include <optional>
#include <string_view>

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

class Animator;
class CatCtrl;
class SortingGroup;
class SortingOrder;
enum class Loop;

// A toy on a square, for one cat at a time. Its place in the world is the scene's; what a cat does
// with it follows from `toyID`.
class Toy : public Component {
 public:
  // The first six stand on the home square, the others on the upper one.
  enum Id : int {
    kYarnBall,
    kScratchingPost,
    kCatnipMat,
    kWindUpMouse,
    kDonutBed,
    kFishPillow,
    kBasket,
    kMilkFountain,
    kRunningWheel,
    kJackInTheBox,
    kTeacup,
    kTent,
    kCount,
  };

  // Reserves the toy and calls the cat over.
  void SetCatMoveToThis(CatCtrl* player);

  // The cat has reached `toyPos`.
  virtual void Play();
  // The cat has reached the next point that the toy was waiting for.
  virtual void PlayAct() {}
  // Sends the cat on its way. Harmless when there is none.
  virtual void PlayEnd();

  int toyID = 0;
  Vec2 toyPos;
  Vec2 toyPlayPos;                     // Where the cat goes on to, in the wheel and in the tent.
  std::optional<Rect> toyPosCollider;  // Strolling cats keep out of it.
  SortingGroup* front = nullptr;       // What hides a cat that climbs in.
  SortingOrder* so = nullptr;          // Sorts `front` while no cat is in.
  Animator* anim = nullptr;            // "Idle" and "Use".

  CatCtrl* cat = nullptr;
  bool isNotUsed = true;
  bool toyIsWaitingForCatArrived = false;

 protected:
  // Marks the play as begun; false when there is no cat to play.
  bool BeginPlay();

 private:
  void Pose(std::string_view name);
  void Use(std::string_view pose);
  void GoOn(Vec2 target, std::string_view gait, Loop loop, std::function<void()> onArrival);
  void Free();

  REFERENCES(front, so, anim);
};

}  // namespace tovalin
