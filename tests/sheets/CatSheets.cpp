// Contact sheets of the cats, for looking at: every kind in several coats, and every motion at
// several moments. Writes cats.png and motions-N.png into the folder it is given.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "game/coats/CatKind.h"
#include "scenes/cats/Cats.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr Size kSheet{1080, 1920};
constexpr Color kLawn = Color::Hex(0xa8d48a);
constexpr float kCellWidth = 4.2f;

// One cat of a sheet: where it stands, what it wears, and how far into which motion it is.
struct Cell {
  int column;
  int row;
  CatLook look;
  std::string motion;
  float seconds = -1;  // Below zero: somewhere along its idling loop, as in the village.
  Vec2 tug;            // How far a towel has dragged its head, in world units.
};

void Shoot(const std::vector<Cell>& cells, int columns, int rows, const std::string& file) {
  TestGame game(
      [&](Scene& scene) {
        const float width = kCellWidth * columns;
        const float cellHeight = width * kSheet.height / kSheet.width / rows;
        scene.camera().size = width * kSheet.height / kSheet.width / 2;
        scene.camera().background = kLawn;
        for (const Cell& cell : cells) {
          const Vec2 feet{(cell.column + 0.5f) * kCellWidth - width / 2,
                          scene.camera().size - (cell.row + 0.8f) * cellHeight};
          Skeleton& cat = AddCat(scene.world().AddChild({}, feet), cell.look, cell.motion);
          if (cell.seconds >= 0) {
            cat.phase = 0;
            cat.Play(Track::Body, cell.motion, Loop::No);
            cat.Advance(cell.seconds);
          }
          const int control = cat.rig().BoneIndex("Control");
          cat.SetBonePosition(control, cat.BonePosition(control) + cell.tug * cat.pixelsPerUnit);
        }
      },
      {}, {.size = kSheet});
  game.Do("shot " + file);
}

void ShootCoats(const std::string& folder) {
  constexpr int kColumns = 7;
  const char* poses[]{"Idle_Act", "Sit_Act", "LayDown_Act", "Idle_Act", "Sit_Act"};
  std::vector<Cell> cells;
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    for (int coat = 0; coat < 5; ++coat) cells.push_back({coat, kind, {kind, coat}, poses[coat]});
    cells.push_back({5, kind, {kind, 5, true}, "Idle_Act"});
    cells.push_back({6, kind, {kind, 7, true}, "Happy_Act"});
  }
  const char* specialPoses[]{"Idle_Act", "Sit_Act", "LayDown_Act"};
  int column = 0;
  for (int kind : {CatKind::Ruddy, CatKind::Kitten, CatKind::Round}) {
    for (int pose = 0; pose < (kind == CatKind::Ruddy ? 3 : 2); ++pose)
      cells.push_back({column++, kCatKindCount, {kind}, specialPoses[pose]});
  }
  Shoot(cells, kColumns, kCatKindCount + 1, folder + "/cats.png");
}

struct Named {
  std::string name;
  float seconds;
};

void ShootMotions(const std::string& folder, const std::vector<Named>& motions) {
  constexpr int kMoments = 7;
  constexpr int kRowsPerSheet = 12;
  const int kinds = kCatKindCount + kSpecialCatCount;
  for (int first = 0, sheet = 1; first < static_cast<int>(motions.size());
       first += kRowsPerSheet, ++sheet) {
    std::vector<Cell> cells;
    for (int row = 0; row < kRowsPerSheet && first + row < static_cast<int>(motions.size());
         ++row) {
      const int index = first + row;
      const CatLook look{index % kinds - kSpecialCatCount, index};
      const auto& [name, length] = motions[index];
      std::printf("sheet %d row %d: %s, kind %d\n", sheet, row + 1, name.c_str(), look.kind);
      // A walk repeats its stride every half second.
      const float span = name == "Walk_Act" ? 0.5f : length;
      for (int moment = 0; moment < kMoments; ++moment) {
        cells.push_back({moment, row, look, name, span * moment / kMoments});
        // Being rubbed, the head goes round with the towel.
        if (name == "Wiping_Idle") cells.back().tug = Vec2::Towards(moment * 51.4f) * 0.7f;
      }
    }
    Shoot(cells, kMoments, kRowsPerSheet, folder + "/motions-" + std::to_string(sheet) + ".png");
  }
}

}  // namespace
}  // namespace tovalin

int main(int argc, char** argv) {
  using namespace tovalin;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  ShootCoats(argv[1]);
  std::vector<Named> motions;
  {
    TestGame game([](Scene&) {});
    for (const Motion& motion : CatRig(0).motions)
      motions.push_back({std::string(motion.name()), motion.seconds()});
  }
  ShootMotions(argv[1], motions);
}
