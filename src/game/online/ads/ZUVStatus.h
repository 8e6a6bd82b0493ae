#pragma once

#include "game/foundation/base/ZUVEnumTool.h"

namespace tovalin {

// The constants of the ad code. A whole-number set is numbered by the places in its list when it is
// first used (`Number`), so a constant added in the middle moves the ones after it.
struct ZUVStatus {
  // Where an ad button's cooldown stands.
  struct AdTimmer {
    static inline int NONE;
    static inline int NOT_USE_COOLDOWN;  // The button has none.
    static inline int FINISH_COOLDOWN;   // None is running.
    static inline int NEEDED_CHECK_COOLDOWN;
    static inline int CHECKING_COOLDOWN;  // One is running.

    static void Number() {
      static const bool numbered =
          (ZUVEnumTool::BuildStaticIntField(NONE, NOT_USE_COOLDOWN, FINISH_COOLDOWN,
                                            NEEDED_CHECK_COOLDOWN, CHECKING_COOLDOWN),
           true);
      (void)numbered;
    }
  };

  // Why an ad cannot be shown, for the message that tells the player.
  enum class AdError {
    NONE = 0,
    ERROR_CONNECTION_INTERNET = -1,
    ERROR_CONNECTION_SERVER = -2,
    ERROR_AD_NOT_LOADED = 1,
    ERROR_AD_COOLDOWN = 2,
  };

  // General outcomes of a request.
  struct Status {
    static inline int NONE;
    static inline int STATUS_ERROR_BUSY_HANDLER;
    static inline int STATUS_ERROR_NEED_HANDLER;
    static inline int STATUS_ERROR;
    static inline int STATUS_ERROR_UNKNOWN;
    static inline int STATUS_SUCCESS;
    static inline int STATUS_BUSY;
    static inline int STATUS_FAILED;
    static inline int STATUS_ABORTED;
    static inline int STATUS_EXIT_ERROR;
    static inline int STATUS_UNABLE;
    static inline int STATUS_ABLE;
    static inline int STATUS_ABLE_SUCCESS;
    static inline int STATUS_ABLE_FAILED;
    static inline int STATUS_ABLE_ABORTED;
    static inline int STATUS_ABLE_ERROR;

    static void Number() {
      static const bool numbered =
          (ZUVEnumTool::BuildStaticIntField(
               NONE, STATUS_ERROR_BUSY_HANDLER, STATUS_ERROR_NEED_HANDLER, STATUS_ERROR,
               STATUS_ERROR_UNKNOWN, STATUS_SUCCESS, STATUS_BUSY, STATUS_FAILED, STATUS_ABORTED,
               STATUS_EXIT_ERROR, STATUS_UNABLE, STATUS_ABLE, STATUS_ABLE_SUCCESS,
               STATUS_ABLE_FAILED, STATUS_ABLE_ABORTED, STATUS_ABLE_ERROR),
           true);
      (void)numbered;
    }
  };
};

}  // namespace tovalin
