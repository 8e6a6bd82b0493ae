/*
 * Places the copies at even shares of the curve, then moves each one's `progress` on and eases the
 * copy after it.
 */
#include "game/village/ambient/SplineDecorator.h"

#include "engine/Clock.h"
#include "game/village/ambient/BezierSpline.h"

namespace tovalin {

void SplineDecorator::OnCreate() {
  // With no copies made, OnFrame's loop is empty and does not divide by `frequency`.
  if (frequency <= 0 || items.empty()) return;
  const int places = frequency * static_cast<int>(items.size());
  // An open curve has one gap fewer than places: 6 places lie 1/5 apart, on a loop 1/6. A single
  // place must not give 0 gaps.
  const int gaps = spline->loop || places == 1 ? places : places - 1;
  for (int i = 0; i < frequency; ++i) {
    progress.push_back(static_cast<float>(i) / gaps);
    itemList.push_back(&Instantiate(items.front(), object()));
    itemList.back()->SetWorldPosition(spline->GetPoint(progress.back()));
  }
}

void SplineDecorator::OnFrame() {
  const float delta = clock().delta();
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    float& t = progress[i];
    t += delta / frequency;
    if (t > 1) t -= 1;
    Object& item = *itemList[i];
    item.SetWorldPosition(Lerp(item.WorldPosition(), spline->GetPoint(t), Clamp01(delta * speed)));
  }
}

}  // namespace tovalin
