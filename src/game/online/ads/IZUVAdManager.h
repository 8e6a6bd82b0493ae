#pragma once

namespace tovalin {

class ZUVAdManager;

// What the ad manager asks of the ad service, slot by slot.
class IZUVAdManager {
 public:
  virtual ~IZUVAdManager() = default;

  virtual bool IsAdReadyToShow(int adNum) const = 0;
  // Reports to `adm` from then on; with none, to the controller it already has, if any. A second
  // call after a successful start changes nothing.
  virtual void InitAdPlugin(ZUVAdManager* adm, int adsCount) = 0;
  virtual bool IsInitialized() const = 0;
  // Starts a load when none is under way, none is waiting to be retried and no ad is ready.
  virtual void LoadAdManaged(int adNum) = 0;
  virtual void ShowAdManaged(int adNum) = 0;
};

}  // namespace tovalin
