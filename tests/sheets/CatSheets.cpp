// Contact sheets of the cats, for looking at: every kind in several coats (cats.png), each kind's
// parts side by side (parts-KIND.png), and every motion at several moments (motions-N.png).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"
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
  float seconds = -1;   // Below zero: somewhere along its idling loop, as in the village.
  Vec2 tug;             // How far a towel has dragged its head, in world units.
  CoatNumbers parts{};  // Worn in place of the look's coat when `exact` is set.
  bool exact = false;
};

// The game shows no more of the world than a phone would, so a sheet is phone-shaped.
void Shoot(const std::vector<Cell>& cells, int columns, int rows, const std::string& file) {
  constexpr Size sheet = kSheet;
  TestGame game(
      [&](Scene& scene) {
        const float width = kCellWidth * columns;
        const float cellHeight = width * sheet.height / sheet.width / rows;
        scene.camera().size = width * sheet.height / sheet.width / 2;
        scene.camera().background = kLawn;
        for (const Cell& cell : cells) {
          const Vec2 feet{(cell.column + 0.5f) * kCellWidth - width / 2,
                          scene.camera().size - (cell.row + 0.9f) * cellHeight};
          Skeleton& cat = AddCat(scene.world().AddChild({}, feet), cell.look, cell.motion);
          if (cell.exact)
            cat.SetSkin(ComposeCoat(cat.rig(), cell.look.kind, cell.look.rare, cell.parts));
          if (cell.seconds >= 0) {
            cat.phase = 0;
            cat.Play(Track::Body, cell.motion, Loop::No);
            cat.Advance(cell.seconds);
          }
          const int control = cat.rig().BoneIndex("Control");
          cat.SetBonePosition(control, cat.BonePosition(control) + cell.tug * cat.pixelsPerUnit);
        }
      },
      {}, {.size = sheet});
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

// Rows of one part, or of all four legs, set to 1, 2, ... in a coat of the kind.
constexpr int kPartRows[]{CoatPart::Body,   CoatPart::Face,  CoatPart::Tail,    CoatPart::Eye,
                          CoatPart::Detail, CoatPart::Extra, CoatPart::BackLeft};
constexpr int kPartColumns = 5;  // Each part takes two rows of them.
constexpr int kMostParts = 2 * kPartColumns;

// Only the parts that the kind's rig holds.
std::vector<Cell> PartCells(int kind) {
  TestGame rigs([](Scene&) {});
  const Rig& rig = CatRig(kind);
  CoatNumbers base{};
  Random random(3);
  RollCoat(kind, false, random, base);
  std::vector<Cell> cells;
  for (int row = 0; row < std::ssize(kPartRows); ++row) {
    const int part = kPartRows[row];
    for (int value = 1; value <= kMostParts; ++value) {
      CoatNumbers parts = base;
      std::fill(parts.begin() + part,
                part == CoatPart::BackLeft ? parts.end() : parts.begin() + part + 1, value);
      const auto names = CoatPartNames(kind, false, parts);
      if (std::ranges::all_of(names, [&](const auto& name) { return rig.skins.contains(name); }))
        cells.push_back({(value - 1) % kPartColumns,
                         2 * row + (value - 1) / kPartColumns,
                         {kind},
                         "Idle_Act",
                         0,
                         {},
                         parts,
                         true});
    }
  }
  return cells;
}

void ShootParts(const std::string& folder) {
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    const int rows = 2 * std::ssize(kPartRows);
    Shoot(PartCells(kind), kPartColumns, rows, folder + "/parts-" + std::to_string(kind) + ".png");
  }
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
  ShootParts(argv[1]);
  std::vector<Named> motions;
  {
    TestGame game([](Scene&) {});
    for (const Motion& motion : CatRig(0).motions)
      motions.push_back({std::string(motion.name()), motion.seconds()});
  }
  ShootMotions(argv[1], motions);
}
