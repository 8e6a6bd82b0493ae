/*
 * Finds every call that a write makes by counting: each run lets one more call through before the
 * fault, until a run ends without reaching it. The whole count is done twice, once with a single
 * failure and once with a lasting one.
 */
#include "support/DiskFaults.h"

#include <gtest/gtest.h>

#include "desktop/storage/Disk.h"

namespace tovalin {

void FailEachCall(Disk& disk, const std::function<void()>& prepare,
                  const std::function<bool()>& write, const std::function<void(bool)>& check) {
  for (const bool staysBroken : {false, true}) {
    for (int soundCalls = 0;; ++soundCalls) {
      SCOPED_TRACE(testing::Message() << "after " << soundCalls << " sound calls, "
                                      << (staysBroken ? "every call fails" : "one call fails"));
      prepare();
      int left = soundCalls;
      // With two sound calls `left` goes 1, 0, -1, so the third call fails. A fourth makes it -2,
      // which passes unless the disk stays broken.
      disk.allows = [&](Disk::Step) { return --left >= 0 || (left < -1 && !staysBroken); };
      testing::internal::CaptureStderr();
      const bool stored = write();
      const std::string log = testing::internal::GetCapturedStderr();
      // Taken off before `check`, which may then use the disk without faults.
      disk.allows = nullptr;

      const bool struck = left < 0;
      EXPECT_EQ(log.find("cannot write") != log.npos, struck) << log;
      check(stored);
      if (!struck) {
        EXPECT_TRUE(stored);
        break;
      }
    }
  }
}

}  // namespace tovalin
