/*
 * Tells what a player could see and tap, from surveys of the current scene. `Look` takes a survey
 * and adjusts it, and the other functions describe it, pick a target from it by name or, through
 * `Watch`, run frames until one satisfies them. Waiting ends in a `CommandFailure` when the
 * patience runs out or the game quits.
 */
#include "playtest/Sight.h"

#include "base/Format.h"
#include "desktop/sdl/SdlGraphics.h"
#include "engine/Scene.h"
#include "engine/ui/Survey.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "playtest/Arguments.h"
#include "playtest/HeadlessGame.h"

namespace tovalin {
namespace {

// A target that moves further in a frame, as a share of its size, would slip from under the finger.
constexpr float kSteadyEnough = 0.1f;

// A content cat, which a player knows by where it sits, answers to "content/" before its path.
Survey Look(HeadlessGame& game) {
  Survey survey = Survey::Take();
  const auto* camera = game.scene().Provided<CameraZoomMove>();
  for (Survey::Target& target : survey.targets) {
    if (!target.isCollider) continue;
    // While the camera moves by itself, colliders count as out of reach; targets of other kinds
    // keep their state.
    if (camera && camera->movingFix) target.enabled = false;
    const auto* cat = target.object->GetAbove<CatCtrl>();
    // The prefix goes in front, so the plain name still matches as an ending.
    if (cat && cat->isSatisfied) target.name = "content/" + target.name;
  }
  return survey;
}

Json InWindow(HeadlessGame& game, const Rect& rect) {
  const Vec2 corner = game.graphics().ToWindow({rect.min.x, rect.max.y});
  Json::Array numbers;
  for (const float number : {corner.x, corner.y, rect.Width(), rect.Height()}) {
    numbers.push_back({std::lround(number)});
  }
  return {numbers};
}

// An ending that is whole names, "cats" for "hud/cats", is preferred to any other.
const Survey::Target* Choose(const Survey& survey, std::string_view name) {
  // The slash on both sides lets "cats" match "cats" and "hud/cats" but not "hud/wildcats". Looser
  // endings are tried only when no whole name matches, even a disabled one.
  const std::string wholeNames = '/' + std::string(name);
  const auto named = [&survey](std::string_view ending) {
    std::vector<const Survey::Target*> found;
    for (const Survey::Target& target : survey.targets) {
      if (('/' + target.name).ends_with(ending)) found.push_back(&target);
    }
    return found;
  };
  std::vector<const Survey::Target*> matches = named(wholeNames);
  if (matches.empty()) matches = named(name);
  const auto enabled = std::ranges::find(matches, true, &Survey::Target::enabled);
  // The first enabled match wins. The pointer leads into `survey` and is good only as long as that
  // lives.
  return enabled == matches.end() ? nullptr : *enabled;
}

bool IsSteady(const Survey::Target& before, const Survey::Target& now) {
  // With a shorter side of 40, a move of up to 4 between two surveys still counts as steady.
  const float shorterSide = std::min(now.rect.Width(), now.rect.Height());
  return before.object == now.object &&
         Distance(before.rect.Center(), now.rect.Center()) <= kSteadyEnough * shorterSide;
}

// Runs frames until a survey satisfies `accept`, and tells whether one did in time.
bool Watch(HeadlessGame& game, const std::function<bool(const Survey&)>& accept) {
  // Looks once more than it runs frames: the first look comes before any frame, and the last frame
  // is looked at too.
  for (int left = FramesIn(kPatienceSeconds); left >= 0 && !game.HasQuit(); --left) {
    if (accept(Look(game))) return true;
    game.RunFrame();
  }
  return false;
}

}  // namespace

Json::Object DescribeSight(HeadlessGame& game) {
  const Survey survey = Look(game);
  Json::Array targets;
  for (const Survey::Target& target : survey.targets) {
    targets.push_back({Json::Object{{"name", {target.name}},
                                    {"tag", {target.object->tag}},
                                    {"enabled", {target.enabled}},
                                    {"rect", InWindow(game, target.rect)}}});
  }
  Json::Array labels;
  for (const Survey::Text& label : survey.labels) {
    labels.push_back({Json::Object{{"text", {label.text}},
                                   {"rect", InWindow(game, label.rect)},
                                   {"overflow", {label.overflow}},
                                   {"missingGlyphs", {label.missingGlyphs}}}});
  }
  return {{"targets", {targets}}, {"labels", {labels}}};
}

Vec2 AwaitTarget(HeadlessGame& game, std::string_view name) {
  std::optional<Survey::Target> last;
  const bool found = Watch(game, [&](const Survey& survey) {
    const Survey::Target* target = Choose(survey, name);
    const bool isReady = target && last && IsSteady(*last, *target);
    // Copied, since the survey is gone by the next look. It is set even on the look that succeeds,
    // so the point answered below is the newest. A target that vanishes must be seen twice in a
    // row again.
    last = target ? std::optional(*target) : std::nullopt;
    return isReady;
  });
  if (!found) throw CommandFailure(Format("nothing named \"{0}\" could be tapped", name));
  return game.graphics().ToWindow(last->point);
}

void ExpectNoTarget(HeadlessGame& game, std::string_view name) {
  // Looks once, without waiting; a target that is there but disabled passes.
  if (Choose(Look(game), name)) {
    throw CommandFailure(Format("\"{0}\" can be tapped", name));
  }
}

void AwaitText(HeadlessGame& game, std::string_view part) {
  const auto says = [part](const Survey::Text& label) {
    return label.text.find(part) != part.npos;
  };
  if (!Watch(game,
             [&](const Survey& survey) { return std::ranges::any_of(survey.labels, says); })) {
    throw CommandFailure(Format("no label came to say \"{0}\"", part));
  }
}

}  // namespace tovalin
