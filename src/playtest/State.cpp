#include "playtest/State.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "playtest/HeadlessGame.h"

namespace tovalin {
namespace {

Json Describe(const Camera& camera) {
  const Vec2 at = camera.WorldPosition();
  return {Json::Object{{"x", Json::FromFloat(at.x)},
                       {"y", Json::FromFloat(at.y)},
                       {"size", Json::FromFloat(camera.size)}}};
}

Json Describe(const std::vector<std::string>& texts) {
  Json::Array list;
  for (const std::string& text : texts) list.push_back({text});
  return {list};
}

}  // namespace

Json::Object StateOf(HeadlessGame& game) {
  Scene& scene = game.scene();
  return {
      {"scene", {scene.name()}},
      {"seconds", {game.clock().RealSeconds()}},
      {"camera", Describe(scene.camera())},
      {"hasQuit", {game.HasQuit()}},
      {"problems", Describe(scene.problems())},
      {"links", Describe(game.links().opened)},
      {"clipboard", {game.links().clipboard}},
  };
}

}  // namespace tovalin
