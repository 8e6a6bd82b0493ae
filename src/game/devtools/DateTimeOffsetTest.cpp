/*
 * Derives the offset by subtracting UTC from local time, instead of asking for a time zone.
 */
#include "game/devtools/DateTimeOffsetTest.h"

#include <cmath>
#include <cstdlib>

#include "base/DateTime.h"
#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"
#include "platform/SystemClock.h"

namespace tovalin {

std::string DateTimeOffsetTest::Describe(DateTime local, DateTime utc) {
  const CivilTime t = local.Civil();
  // The two clocks are read one after the other, so the difference can be a hair off; rounding
  // turns 539.999 minutes into 540, shown as +09:00.
  const auto minutes = static_cast<long>(std::lround((local - utc).TotalMinutes()));
  // The sign is written apart from the digits: -210 minutes becomes "-", 3 and 30.
  return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00} {6}{7:00}:{8:00}", t.year, t.month,
                t.day, t.hour, t.minute, t.second, minutes < 0 ? "-" : "+", std::labs(minutes) / 60,
                std::labs(minutes) % 60);
}

void DateTimeOffsetTest::Test() {
  const SystemClock& system = platform().clock;
  text->SetText(Describe(system.LocalNow(), system.UtcNow()));
}

}  // namespace tovalin
