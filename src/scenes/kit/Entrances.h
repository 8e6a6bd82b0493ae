#pragma once

#include "engine/Object.h"

namespace tovalin {

// Base of the little entrances that an object makes, in real time, whenever it is shown.
class Entrance : public Component {
 protected:
  explicit Entrance(float seconds) : seconds_(seconds) {}

  // From 0 to 1, for the frames that are drawn; always ends with 1.
  virtual void Show(float progress) = 0;

 private:
  void OnEnable() override;
  void OnPose() override;

  float seconds_;
  double shownAt_ = 0;
  bool arriving_ = false;
};

class PopIn : public Entrance {
 public:
  explicit PopIn(float fromScale = 0.82f) : Entrance(0.26f), fromScale_(fromScale) {}

 private:
  void Show(float progress) override;

  float fromScale_;
};

class FadeIn : public Entrance {
 public:
  FadeIn() : Entrance(0.15f) {}

 private:
  void Show(float progress) override;
};

// Brings its object's parent in front of that one's siblings.
class ComeForward : public Entrance {
 public:
  ComeForward() : Entrance(0) {}

 private:
  void Show(float progress) override;
};

}  // namespace tovalin
