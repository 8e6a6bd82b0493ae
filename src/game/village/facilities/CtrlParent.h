#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "game/village/squares/Route.h"

namespace tovalin {

class Animator;
class CameraZoomMove;
class CatCtrl;
class SquareRoute;

// The base of every facility, and the one course of a visit:
//
//   InAct    takes a seat and sends the cat along the roads and `route`;
//   CatIN    runs at the end of the route and calls Arrive, which leads to Settle;
//   CatOUT   waits out the stay and calls Leave, which leads to Release;
//   Release  frees the seat, leaves the money bubble and sends the cat along `outRoute`.
//
// A facility overrides the steps that are its own. A plain CtrlParent admits nobody: it is what a
// tap on a facility's name plate finds.
class CtrlParent : public Component {
 public:
  Animator* smoke = nullptr;           // "Idle", and "Smoke" when built or starred.
  int ctrlNumber = 0;                  // The place in the build order.
  std::vector<Object*> levelDecoList;  // Shown from the second and from the third star.
  Object* deco = nullptr;
  int squareNum = kHomeSquare;
  std::vector<Vec2> posList;                        // The seats, in the world.
  Animator* guiForSkillLevelUpAvailable = nullptr;  // The marker of an available upgrade.
  Route route;                                      // From the square to the seats.
  Route outRoute;
  std::vector<bool> posUseList;  // True while the seat is free.

  CtrlParent() = default;

  // Offers a cat. False, with nothing changed, when the facility cannot take it.
  virtual bool InAct(CatCtrl* cat, SquareRoute* sr);

  // A late facility's own build show, and the end of its "Build" clip.
  virtual void BuildAnimation(CameraZoomMove*) {}
  virtual void EndBuildAnimation(CameraZoomMove*) {}
  virtual void EndBuildAnimation() {}

  // What a cat's `toDoNum` is while it comes and stays, and when it leaves.
  int InCode() const { return 2 * ctrlNumber; }
  int OutCode() const { return InCode() + 1; }

  std::optional<int> FirstFreeSeat() const;

 protected:
  enum class Admits { WaitingCats, AnyCat };

  // `stay` is in real seconds.
  explicit CtrlParent(float stay, Admits admits = Admits::WaitingCats)
      : stay_(stay), admits_(admits) {}

  void OnCreate() override;

  virtual RouteView RouteIn(int /*seat*/) const { return route; }
  virtual RouteView RouteOut(int /*seat*/) const { return outRoute; }
  virtual float Stay() const { return stay_; }

  // The last word of an admission: the cat has its seat, its routes and both routines.
  virtual void Admitted(CatCtrl*) {}
  virtual Routine CatIN(CatCtrl* cat);
  // The cat stands at the end of the route. By default it settles at once.
  virtual void Arrive(CatCtrl* cat);
  virtual Routine CatOUT(CatCtrl* cat);
  // The stay is over and the cat holds the out-code. By default it is released at once.
  virtual void Leave(CatCtrl* cat);

  // Marks the cat as a user and runs its in-code, which starts the stay.
  void Settle(CatCtrl* cat);
  // Vacate and SendOut in one.
  void Release(CatCtrl* cat);
  // Frees the seat and runs the cat's out-code, which leaves the money bubble.
  void Vacate(CatCtrl* cat);
  void SendOut(CatCtrl* cat);

 private:
  float stay_ = 0;
  std::optional<Admits> admits_;
};

}  // namespace tovalin
