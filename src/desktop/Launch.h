#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovalin {

class Runtime;
class Scene;
struct Platform;
struct Services;

// Starts a run of the game with the named scene on stage, or the boot scene for no name. Throws
// when there is no such scene. A test may bring a builder of its own for that name.
std::unique_ptr<Runtime> Launch(Services& services, Platform& platform, std::uint64_t seed,
                                const std::string& scene,
                                const std::function<void(Scene&)>& builder = {});

}  // namespace tovalin
