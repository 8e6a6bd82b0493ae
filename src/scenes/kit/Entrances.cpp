#include "scenes/kit/Entrances.h"

#include "engine/Clock.h"
#include "engine/motion/Ease.h"

namespace tovalin {

void Entrance::OnEnable() {
  shownAt_ = clock().realTime();
  arriving_ = true;
}

void Entrance::OnPose() {
  if (!arriving_) return;
  const auto elapsed = static_cast<float>(clock().realTime() - shownAt_);
  arriving_ = elapsed < seconds_;
  Show(arriving_ ? elapsed / seconds_ : 1);
}

void PopIn::Show(float progress) {
  object().SetScale(Lerp(fromScale_, 1, Eased(Ease::OutBack, progress)));
}

// What is wholly clear takes no taps, and a backdrop must from its first frame.
void FadeIn::Show(float progress) { object().opacity = Lerp(0.2f, 1, progress); }

void ComeForward::Show(float) {
  Object& parent = *object().parent();
  parent.SetSiblingIndex(static_cast<int>(parent.parent()->children().size()) - 1);
}

}  // namespace tovalin
