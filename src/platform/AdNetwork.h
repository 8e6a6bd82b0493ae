#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovalin {

// One ad network of the ad service, asked directly rather than through the service.
class AdNetwork {
 public:
  // A rewarded video of one placement. Its handlers come between two frames; none comes once it is
  // disposed or gone.
  class RewardedVideo {
   public:
    struct Handlers {
      std::function<void()> loaded;
      std::function<void(const std::string& error)> failed;
      std::function<void()> impression;
      std::function<void()> clicked;
      std::function<void()> closed;
    };

    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;
    // Loaded, and neither shown nor disposed since.
    virtual bool IsValid() const = 0;
    virtual void Dispose() = 0;
  };

  virtual ~AdNetwork() = default;

  // Before `Initialise`; an empty list asks for no limited processing.
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
  virtual void Initialise() = 0;
  virtual bool IsInitialised() const = 0;

  virtual std::unique_ptr<RewardedVideo> MakeRewardedVideo(const std::string& placement,
                                                           RewardedVideo::Handlers handlers) = 0;
};

}  // namespace tovalin
