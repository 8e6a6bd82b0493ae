/*
 * Creating the component hands the ad network its data processing options and then initialises it.
 * Each load builds a new video whose handlers write the outcome to the log. The readiness in a
 * message is read when the handler runs, not when the load was requested.
 */
#include "game/devtools/NetworkAdTest.h"

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"
#include "platform/RewardedAds.h"

namespace tovalin {
namespace {

const char* Word(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void NetworkAdTest::OnCreate() {
  AdNetwork& network = platform().ads.network();
  network.SetDataProcessingOptions({});
  network.Initialise();
}

std::string NetworkAdTest::Readiness() const {
  return Format("Init={0}\nad.isValid={1}", Word(platform().ads.network().IsInitialised()),
                Word(rewardedVideoAd && rewardedVideoAd->IsValid()));
}

void NetworkAdTest::LoadRewardedVideo() {
  AdNetwork::RewardedVideo::Handlers handlers{
      .loaded = [this] { logText->SetText(Readiness() + "\nLoad Ad!"); },
      .failed =
          [this](const std::string& error) {
            logText->SetText(Readiness() + "\nError:Load Ad:" + error);
          },
      .impression = {},
      .clicked = {},
      .closed =
          [this] {
            if (rewardedVideoAd) rewardedVideoAd->Dispose();
          },
  };
  // The video is stored before Load is called, so a handler that runs during the load already
  // finds it in rewardedVideoAd.
  rewardedVideoAd = platform().ads.network().MakeRewardedVideo(kPlacement, std::move(handlers));
  rewardedVideoAd->Load();
}

}  // namespace tovalin
