/*
 * Builds the desktop's services from the launch options and hands them to the game as one
 * Platform. Settings come first, as several services read them while being built; the constructor
 * then starts a backend of its own if no address is set. Afterwards DeliverReplies has to be
 * called regularly, since HTTP transfers advance only there.
 */
#include "desktop/Services.h"

#include <stdexcept>

#include "base/Log.h"

namespace tovalin {
namespace {

JsonSettings LoadSettings(const Installation& installation, const LaunchOptions& options) {
  // Later layers win: the shipped file, then the settings file, then the JSON text, then the
  // backend option.
  JsonSettings settings(installation.SettingsFile());
  if (!options.settingsFile.empty()) settings.OverlayFile(options.settingsFile);
  if (!options.settingsJson.empty()) settings.Overlay(options.settingsJson, "the launch options");
  if (!options.backend.empty()) settings.SetText("backend.url", options.backend);
  return settings;
}

CurlHttpClient::Options HttpOptions(const Settings& settings) {
  return {.connectSeconds = settings.Number("backend.connectSeconds"),
          .totalSeconds = settings.Number("backend.requestSeconds"),
          .maxReplyBytes = static_cast<std::size_t>(settings.Int("backend.maxReplyBytes"))};
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here, so
// installation, disk, settings and folder must be declared before the members that use them.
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
      ads(settings, clock, replies),
      http(HttpOptions(settings)),
      storeUpdates(settings, replies),
      files(disk, folder.File("files")) {
  // An address from any layer of the settings means that no local backend is started.
  if (!settings.Text("backend.url").empty()) return;
  try {
    backend = std::make_unique<BackendServer>(
        BackendServer::Options{.database = folder.File("backend.sqlite")});
    backend->Start();
    // The port is read once the server has started. The loopback host lets CurlHttpClient accept
    // plain HTTP.
    settings.SetText("backend.url", "http://127.0.0.1:" + std::to_string(backend->port()));
  } catch (const std::exception& error) {
    // A failed start does not stop the game: the half-made server is dropped, and if Start threw,
    // the address is still empty.
    backend.reset();
    WriteLog(LogLevel::Warning, std::string("The game runs without its backend: ") + error.what());
  }
}

// Graphics, audio and links come from the caller; the rest are this object's own members.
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
      .push = push,
      .analytics = analytics,
      .notifications = notifications,
      .ads = ads,
      .http = http,
      .storeUpdates = storeUpdates,
      .android = android,
      .files = files,
  };
}

void Services::DeliverReplies() {
  replies.Deliver();
  http.Poll();
}

}  // namespace tovalin
