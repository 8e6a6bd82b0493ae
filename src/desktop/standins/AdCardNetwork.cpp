/*
 * Makes videos that show nothing and only answer loads after a delay. A video shares its state
 * with the reply it waits for, so that a reply can tell whether the video is still wanted before
 * it calls a handler.
 */
#include "desktop/standins/AdCardNetwork.h"

#include "desktop/standins/Replies.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// What a reply needs of its video. It outlives the video, so a late reply finds it disposed.
struct VideoState {
  AdNetwork::RewardedVideo::Handlers handlers;
  bool loading = false;
  bool valid = false;
  bool disposed = false;
};

class Video : public AdNetwork::RewardedVideo {
 public:
  Video(const Settings& settings, Replies& replies, Handlers handlers)
      : settings_(settings), replies_(replies), state_(std::make_shared<VideoState>()) {
    state_->handlers = std::move(handlers);
  }
  ~Video() override { Video::Dispose(); }

  void Load() override {
    // A second request during a load is dropped; after a failure the video may be loaded again.
    if (state_->disposed || state_->loading) return;
    state_->loading = true;
    const std::weak_ptr<VideoState> weak = state_;
    // Both settings are read at the request, so changing them during the delay does not alter this
    // reply.
    const bool offline = settings_.Flag("standIns.ads.offline");
    const bool fails = settings_.Flag("standIns.ads.fails");
    replies_.After(settings_.Number("standIns.ads.loadSeconds"), [weak, offline, fails] {
      // The lock fails once the video is destroyed, and the flag catches one disposed of but still
      // held. The lock also keeps the handlers alive while one runs.
      const std::shared_ptr<VideoState> state = weak.lock();
      if (!state || state->disposed) return;
      // Cleared before a handler runs, so that the handler can call Load again.
      state->loading = false;
      if (offline || fails) {
        if (state->handlers.failed) {
          state->handlers.failed(offline ? "Network Error" : "No Fill");
        }
        return;
      }
      state->valid = true;
      if (state->handlers.loaded) state->handlers.loaded();
    });
  }

  bool IsValid() const override { return state_->valid && !state_->disposed; }

  void Dispose() override {
    state_->disposed = true;
    state_->valid = false;
  }

 private:
  const Settings& settings_;
  Replies& replies_;
  std::shared_ptr<VideoState> state_;
};

}  // namespace

std::unique_ptr<AdNetwork::RewardedVideo> AdCardNetwork::MakeRewardedVideo(
    const std::string& /*placement*/, RewardedVideo::Handlers handlers) {
  return std::make_unique<Video>(settings_, replies_, std::move(handlers));
}

}  // namespace tovalin
