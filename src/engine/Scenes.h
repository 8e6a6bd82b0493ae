#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace tovalin {

class Scene;

// Builds an object that is made while the game runs, by filling in an empty root.
using Template = std::function<void(Object& root)>;

// The scenes and templates that the game knows, and the scene that is on stage.
class Scenes {
 public:
  using Builder = std::function<void(Scene&)>;

  Scenes();
  ~Scenes();

  void Define(std::string name, Builder builder);
  bool Has(std::string_view name) const { return builders_.contains(name); }
  std::vector<std::string> Names() const;

  // Replaces the scene at the end of the frame, or the first one before the next frame. An unknown
  // name is logged and changes nothing.
  void Load(std::string_view name);

  // The same, but the scene waits in the wings until `AllowActivation`.
  void LoadHeld(std::string_view name);
  void AllowActivation() { held_ = false; }

  // Before the first load this is an empty scene without a name.
  Scene& current() const { return *current_; }
  int loadCount() const { return loadCount_; }
  bool IsSwitchDue() const { return next_ && !held_; }

  // The parent of the objects that outlive scenes.
  Object& survivors() { return survivors_; }

  void DefineTemplate(std::string path, Template build);
  // Throws when no template has this resource path.
  const Template& FindTemplate(std::string_view path) const;

 private:
  friend class Runtime;

  void Switch();
  void RetireCurrent();
  void Close();

  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, Template, std::less<>> templates_;
  Object survivors_{{}};
  std::unique_ptr<Scene> current_;
  std::optional<std::string> next_;
  bool held_ = false;
  int loadCount_ = 0;
};

// Builds a new child of `parent`, wires it and makes its creation calls before returning.
Object& Instantiate(const Template& build, Object& parent);

}  // namespace tovalin
