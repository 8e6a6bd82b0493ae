/*
 * Passes the test buttons' requests to the ad adapter and turns its answers into text. The adapter
 * is looked up once, on creation, and without one the start and load requests do nothing. A load
 * or a failure first adds its own heading to the log and then the waterfall behind it, so the two
 * calls must stay in that order.
 */
#include "game/devtools/AdTestViewer.h"

#include "base/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/online/ads/MediationAdManager.h"

namespace tovalin {

void AdTestViewer::OnCreate() { mam = object().Get<MediationAdManager>(); }

void AdTestViewer::InitAd() {
  if (mam) mam->InitAdPlugin(nullptr, kSlots);
}

void AdTestViewer::LoadAd(int adNum) {
  if (mam) mam->LoadAdManaged(adNum);
}

void AdTestViewer::DeleteLog() { logText->SetText(""); }

void AdTestViewer::OnInitMediation(bool initialised) { initImg->interactable = initialised; }

// The label itself holds the log: its text is read back and set again with the addition, so
// clearing the label loses all earlier entries.
void AdTestViewer::Append(const std::string& text) { logText->SetText(logText->text() + text); }

void AdTestViewer::AppendWaterfall(const RewardedAds::Waterfall& waterfall) {
  std::string text = Format("\nWaterfall latency:{0} millsec", waterfall.latencyMilliseconds);
  for (const RewardedAds::Waterfall::Response& response : waterfall.responses) {
    // A response without a network gets no network line, while the credentials heading below stays
    // and is left blank when there are none.
    if (response.network) text += "\nNetwork -> " + *response.network;
    text += "\n...adLoadState: " + response.loadState;
    text += Format("\n...latency: {0} millisec\n...credentials: ", response.latencyMilliseconds);
    if (response.credentials) text += *response.credentials;
  }
  Append(text);
}

void AdTestViewer::OnAdLoadedMediation(const std::string& adUnitId,
                                       const RewardedAds::AdInfo& info) {
  Append("\n-----\nAD LOADED :: adUnitId: " + adUnitId + "\nAd NetworkName: " + info.network + "/" +
         info.placement + Format("\nAd Rev: {0}/prec: {1}", info.revenue, info.precision));
  AppendWaterfall(info.waterfall);
}

void AdTestViewer::OnAdLoadedFailMediation(const std::string& adUnitId,
                                           const RewardedAds::AdError& error) {
  Append("\n-----\nAD LOADED FAIL:: adUnitId: " + adUnitId +
         Format("\nAd NetworkName: {0}", error.mediatedNetworkCode));
  AppendWaterfall(error.waterfall);
}

}  // namespace tovalin
