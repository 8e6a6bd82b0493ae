#include "desktop/Services.h"

namespace tovalin {
namespace {

JsonSettings LoadSettings(const Installation& installation, const LaunchOptions& options) {
  JsonSettings settings(installation.SettingsFile());
  if (!options.settingsFile.empty()) settings.OverlayFile(options.settingsFile);
  if (!options.settingsJson.empty()) settings.Overlay(options.settingsJson, "the launch options");
  if (!options.backend.empty()) settings.SetText("backend.url", options.backend);
  return settings;
}

}  // namespace

Services::Services(const LaunchOptions& options, SystemClock& clock)
    : clock(clock),
      settings(LoadSettings(installation, options)),
      folder(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
      preferences(disk, folder.File("preferences.json")),
      protectedStorage(disk, folder.File("credentials")),
      saves(disk, folder.path(), installation),
      device(options.language, protectedStorage),
      sharing(disk, settings, folder.File("cache"),
              options.picturesDir.empty() ? folder.File("Pictures") : options.picturesDir),
      replies(clock),
      gamesSignIn(options.player, settings, protectedStorage, replies),
      analytics(disk, folder.File("analytics.jsonl"), clock),
      notifications(disk, folder.File("notifications.jsonl")),
      ads(settings, clock, replies) {}

Platform Services::With(Graphics& graphics, Audio& audio, Links& links) {
  return {
      .settings = settings,
      .clock = clock,
      .assets = installation,
      .graphics = graphics,
      .fonts = fonts,
      .audio = audio,
      .preferences = preferences,
      .protectedStorage = protectedStorage,
      .saves = saves,
      .device = device,
      .links = links,
      .sharing = sharing,
      .gamesSignIn = gamesSignIn,
      .analytics = analytics,
      .notifications = notifications,
      .ads = ads,
  };
}

void Services::DeliverReplies() { replies.Deliver(); }

}  // namespace tovalin
