/*
 * Draws the village's ground and plants it. A Landscaper lays water, squares, roads and facility
 * plots, then sets out furniture by hand, and last sows trees, shrubs and tufts at random. The
 * steps share a list of claimed ovals: the earlier ones add the ground they use, and sowing reads
 * the list, so it has to come last. They also share one dice with a fixed seed, so an added,
 * removed or reordered draw changes the random choices after it.
 */
#include <span>

#include "base/Random.h"
#include "engine/draw/Shapes.h"
#include "engine/motion/Animator.h"
#include "game/village/BuildingSite.h"
#include "game/village/Depth.h"
#include "game/village/TotalManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"

namespace tovalin {
namespace {

constexpr Color kLawnShade = Color::Hex(0xabd683);
constexpr Color kMeadow = Color::Hex(0xc1e398);
constexpr Color kVerge = Color::Hex(0xe6cf9f);
constexpr Color kBank = Color::Hex(0x97cf7f);
constexpr Color kDeepWater = Color::Hex(0x6fc0d8);

constexpr float kRoadWidth = 3;
constexpr float kLaneWidth = 2.1f;
constexpr float kVergeWidth = 0.14f;
constexpr float kBrookWidth = 3.6f;

// Every corner of the ground's shapes costs a software renderer dearly, so the roads and the brook
// are drawn with fewer bends than they are planted round, and the faint patches of shade are
// rougher than the rest.
constexpr int kDrawnSteps = 3;
constexpr int kShadeCorners = 16;

// Runs past the map's side edges at -32 and 32, so its ends stay out of view. The bridge lies on
// the middle point; move them together.
constexpr Vec2 kBrook[] = {{-38, 27.2f}, {-27, 27.9f}, {-17, 28.3f}, {-8, 27.7f}, {0, 27.6f},
                           {8, 27.2f},   {17, 27.5f},  {27, 28.1f},  {38, 27.4f}};
// The center is below the map's lower edge at -55, so only the upper part of the lake can be seen.
constexpr Vec2 kLakeCenter{0, -57};
constexpr Vec2 kLakeRadius{24, 9};
constexpr Vec2 kJettyPath[] = {{0, -41}, {0.4f, -44}, {0, -47}};
constexpr Vec2 kPostPath[] = {{0, 11}, {4, 11.4f}, {8.4f, 12}, {10.1f, 13.6f}, {10.5f, 15.8f}};
constexpr Vec2 kWindmill{-25.5f, 52.5f};

struct Placed {
  std::string_view art;
  Vec2 at;
};

// clang-format off
constexpr Placed kFurniture[] = {
    // The home square and the post yard.
    {"post-office", map::kPostOffice}, {"cherry", {5.4f, 21}}, {"hydrangea", {13.6f, 15.6f}},
    {"tulips", {5.2f, 16.2f}}, {"tulips", {3.9f, 16.8f}}, {"lamp", {2.5f, 15}},
    {"bench", {9.4f, 8.4f}}, {"signpost", {-3.2f, -11.2f}}, {"bunting", {0.4f, -14}},
    {"lamp", {-13.2f, 3.4f}}, {"lamp", {13.2f, 3}}, {"cherry", {-13.4f, -11.6f}},
    {"fence", {-5.4f, -9.8f}}, {"fence", {-7.8f, -9.8f}}, {"fence", {5, -9.9f}},
    {"fence", {7.4f, -9.9f}}, {"tulips", {-6, -10.7f}}, {"lavender", {-7.8f, -10.8f}},
    {"lavender", {5.2f, -10.9f}}, {"tulips", {7, -10.8f}}, {"washing", {21.5f, -11.8f}},
    // The brook.
    {"reeds", {-4.2f, 25.6f}}, {"reeds", {13, 25.4f}}, {"reeds", {-14.6f, 26.2f}},
    {"reeds", {9.6f, 29.3f}}, {"reeds", {-21, 30.2f}}, {"reeds", {23, 25.8f}},
    {"rock", {-10.6f, 24.8f}}, {"rock", {15, 29.9f}}, {"cherry", {-6.8f, 23.2f}},
    {"bunting", {0.2f, 19.4f}}, {"hydrangea", {-11, 30.6f}}, {"hydrangea", {9.4f, 24}},
    // The upper square and the farm behind it.
    {"lamp", {-13.4f, 42}}, {"lamp", {13.4f, 41.8f}}, {"tulips", {2.6f, 49.6f}}, {"lavender", {-8.2f, 48}},
    {"bench", {22.4f, 48}},
    {"vegetables", {25, 54.4f}}, {"fence", {22.6f, 57.4f}}, {"fence", {25, 57.4f}},
    {"fence", {27.4f, 57.4f}}, {"sunflower", {22, 51.4f}}, {"sunflower", {23.8f, 51}},
    {"sunflower", {25.8f, 51.3f}}, {"sunflower", {27.6f, 51}}, {"sunflower", {-22, 50.8f}},
    {"fence", {-26.6f, 50.2f}}, {"fence", {-24.2f, 50.2f}},
    // The orchard.
    {"apple", {19.4f, -18.6f}}, {"apple", {24.6f, -17.6f}}, {"apple", {27, -23.4f}},
    {"beehive", {17.2f, -22.4f}}, {"beehive", {17.8f, -25.8f}}, {"stump", {26.4f, -27.2f}},
    // The lower square and the lake.
    {"lamp", {-11.6f, -35}}, {"lamp", {11.6f, -35}}, {"bench", {-5.4f, -45.4f}},
    {"bench", {5.6f, -45.4f}}, {"reeds", {-9.4f, -48.8f}}, {"reeds", {11, -49.2f}},
    {"reeds", {-17.6f, -51}}, {"rock", {16.6f, -50.4f}}, {"rowing-boat", {4.4f, -51}},
};
constexpr Placed kFloorings[] = {
    {"bridge", {0, 27.6f}}, {"jetty", {0, -48.4f}}, {"picnic", {22, -25.4f}},
    {"lily", {-17, 28.6f}}, {"lily", {-19, 27.6f}}, {"lily", {19.4f, 27.2f}}, {"lily", {-4.6f, -50}},
    {"lily", {9.4f, -51}}, {"paw-prints", {-5, 2.6f}}, {"paw-prints", {4.6f, 37.6f}},
    {"paw-prints", {5.4f, -38.6f}},
};
// clang-format on

constexpr std::array kForestTrees = {"oak", "oak", "pine", "pine", "poplar", "maple"};
constexpr std::array kVillageTrees = {"oak", "oak", "cherry", "poplar", "apple", "maple"};
constexpr std::array kShrubs = {"bush",   "bush",     "berry-bush", "berry-bush", "hydrangea",
                                "tulips", "lavender", "mushrooms",  "rock"};
constexpr std::array kGroundCover = {"tuft", "tuft", "tuft", "daisies", "buttercups", "clover"};

// Lays the ground and plants it. What is not placed by hand is sown on whatever room is left, by a
// fixed seed, so the village looks the same in every run.
class Landscaper {
 public:
  explicit Landscaper(Scene& scene) : scene_(scene), land_(scene.world().AddChild("land")) {}

  void LayWater() {
    const Route brook = CurveThrough(kBrook, kDrawnSteps);
    // The half widths are 2.3 for the bank, 1.95 for the deep water and 1.75 for the surface. The
    // surface is shifted down by 0.12, which leaves 0.32 of dark water along the upper bank and
    // 0.08 along the lower one.
    land_.Add<Line>(brook, kBrookWidth + 1, kBank, ground::kBank);
    land_.Add<Line>(brook, kBrookWidth + 0.3f, kDeepWater, ground::kWater);
    land_.AddChild({}, {0, -0.12f})
        .Add<Line>(brook, kBrookWidth - 0.1f, palette::kWater, ground::kWater);
    ClaimAlong(CurveThrough(kBrook), kBrookWidth / 2 + 0.4f);

    AddOval(land_, kLakeCenter, kLakeRadius + Vec2{1.2f, 1}, palette::kPath, ground::kBank);
    AddOval(land_, kLakeCenter, kLakeRadius, kDeepWater, ground::kWater);
    AddOval(land_, kLakeCenter - Vec2{0, 0.35f}, kLakeRadius, palette::kWater, ground::kWater);
    claims_.push_back({kLakeCenter, kLakeRadius + Vec2{1.2f, 1}});
  }

  void PaveSquares() {
    for (const map::Square& square : map::kSquares) {
      const Vec2 verge{kVergeWidth, kVergeWidth};
      AddOval(land_, square.center, square.radius + verge, kVerge, ground::kVerge);
      AddOval(land_, square.center, square.radius, palette::kPath, ground::kPaving);
      claims_.push_back({square.center, square.radius});
      Inlay(square);
      if (square.number != kUpperSquare) Pave(land_, map::RoadAbove(square.number), kRoadWidth);
    }
    Pave(land_, kJettyPath, kLaneWidth);
    Pave(land_, kPostPath, kLaneWidth);
  }

  void MarkOutSite(int index) {
    const map::Site& plan = map::FacilitySite(index);
    auto& site = land_.AddChild().Add<BuildingSite>();
    site.facilityIndex = index;
    site.wild = &site.object().AddChild({}, plan.position);
    site.settled = &site.object().AddChild();
    site.settled->SetActive(false);

    // The lane runs on through the gate at -5.5 to -3.8, inside the plot. It is claimed now,
    // although it starts hidden with the rest of `settled`, so that no plant stands in its way
    // once it shows.
    Pave(*site.settled, plan.RouteIn({{0, -3.8f}}), kLaneWidth);
    if (index == facility::kGrooming) BuildWashingCorner(*site.settled);
    AddOval(site.object(), plan.position + Vec2{0, -0.2f}, {6.6f, 5}, kMeadow, ground::kLawn);
    LetGrowWild(*site.wild, index);
    claims_.push_back({plan.position + Vec2{0, 0.4f}, {7, 6.4f}});
    claims_.push_back({plan.position + Vec2{-3.9f, -5}, {2.4f, 1.2f}});  // The name plate.
  }

  void Furnish() {
    for (const auto& [art, at] : kFurniture) Claim(Stand(land_, art, at), art);
    for (const auto& [art, at] : kFloorings) {
      Claim(AddProp(land_, VillageArt(art), at, ground::kLitter), art);
    }
    Object& mill = Stand(land_, "windmill", kWindmill);
    Claim(mill, "windmill");
    // The sails hang 5.3 above the mill's foot but take the depth of the foot, so that they sort
    // with the mill and not as something standing further back.
    Object& sails = AddProp(mill, VillageArt("sails"), {0, 5.3f}, DepthAt(kWindmill.y));
    sails.Add<Animator>()
        .State("Turn", 14)
        .Loop()
        .Rotate(sails, {{0, 0}, {14, -360, Ease::Linear}});

    // Keeps plants off these spots. The outing box at (4.9, 7.4) claims an oval round (4.9, 8.2),
    // from 1.7 to 8.1 across and from 6.2 to 10.2 up.
    for (const Vec2 place : {map::kOutingBox, map::kFreeLetter, map::kAdLetter, map::kPackageLetter,
                             map::kWashingCorner, map::kSquirrel}) {
      claims_.push_back({place + Vec2{0, 0.8f}, {3.2f, 2}});
    }
  }

  void Sow() {
    for (int i = 0; i < 70; ++i) {
      // Values in braces are evaluated from left to right, so the two draws keep their order; as
      // arguments of a function call they might not.
      const Vec2 radius{dice_.Range(1.8f, 3.6f), dice_.Range(0.7f, 1.2f)};
      AddOval(land_, dice_.PointIn(map::kBounds), radius, kLawnShade, ground::kLawn - 1,
              kShadeCorners);
    }
    // Trees come before shrubs, and both before ground cover, because each plant keeps its room
    // from those sown later. The art is picked before Plant tests the spot, so a refused spot uses
    // up a draw too.
    SowEvery({3.3f, 3.1f}, [this](Vec2 at) {
      if (!kClearing.Contains(at)) Plant(dice_.Pick(kForestTrees), at, 1.1f);
    });
    SowEvery({5, 5}, [this](Vec2 at) { Plant(dice_.Pick(kVillageTrees), at, 1.8f); });
    SowEvery({3.4f, 3.4f}, [this](Vec2 at) { Plant(dice_.Pick(kShrubs), at, 1.1f); });
    SowEvery({2.2f, 2.2f}, [this](Vec2 at) {
      // Ground cover is not recorded as a plant, so tufts may stand close to each other.
      if (IsFree(at, 0.4f)) Strew(land_, at);
    });
  }

 private:
  struct Oval {
    Vec2 center;
    Vec2 radius;
  };

  // The forest stands round this.
  static constexpr Rect kClearing{{-28.5f, -46}, {28.5f, 62.5f}};

  static void AddOval(Object& parent, Vec2 center, Vec2 radius, Color color, int order,
                      int corners = 0) {
    if (corners == 0) corners = radius.x > 10 ? 72 : 28;
    parent.Add<Shape>(EllipseOutline(center, radius, corners), color, order);
  }

  // A paw in a ring of cobbles, another ring at the rim, and worn stones in between.
  void Inlay(const map::Square& square) {
    // `share` is a fraction of the square's radii, so the rings are ovals like the paving: 0.33 on
    // the home square is 4.29 across and 2.64 up.
    const auto lay = [&](std::string_view art, Vec2 share) {
      AddProp(land_, VillageArt(art), square.center + share * square.radius, ground::kLitter);
    };
    lay("mosaic", {});
    for (int i = 0; i < 18; ++i) lay("cobble", Vec2::Towards(i * 20) * 0.33f);
    for (int i = 0; i < 50; ++i) {
      const Vec2 outwards = Vec2::Towards(i * 7.2f + 90);
      // Stones with hardly any sideways offset are left out, which opens the rim at top and
      // bottom, where roads and lanes come in along the middle.
      if (std::abs(outwards.x) > 0.1f) lay("cobble", outwards * 0.95f);
    }
    for (int i = 0; i < 12; ++i) {
      lay(i % 2 ? "pebbles" : "flagstones", Vec2::Towards(i * 30 + 10) * dice_.Range(0.5f, 0.8f));
    }
  }

  void Pave(Object& parent, RouteView way, float width) {
    const Route drawn = CurveThrough(way, kDrawnSteps);
    parent.Add<Line>(drawn, width + 2 * kVergeWidth, kVerge, ground::kVerge);
    parent.Add<Line>(drawn, width, palette::kPath, ground::kPaving);
    const Route curve = CurveThrough(way, 5);
    for (std::size_t i = 7; i < curve.size(); i += 6) {
      AddProp(parent, VillageArt("pebbles"), curve[i], ground::kLitter);
    }
    // The reach goes just beyond the verge: 1.7 against 1.64 for a road 3 wide.
    ClaimAlong(curve, width / 2 + 0.2f);
  }

  // A staked-out meadow. On six of them stands a tree that the hub itself fells.
  void LetGrowWild(Object& plot, int index) {
    const float side = index % 2 == 0 ? 1 : -1;
    Stand(plot, "stake", {0.4f * side, -2.6f});
    Stand(plot, dice_.Pick(kVillageTrees), {-4.2f * side, 2.2f});
    Stand(plot, dice_.Pick(kShrubs), {-2 * side, 1.2f});
    Stand(plot, dice_.Pick(kShrubs), {4.4f * side, -1.2f});
    Stand(plot, index % 3 == 0 ? "lavender" : "tulips", {-1.2f * side, -3});
    for (int i = 0; i < 16; ++i) {
      // Each tuft turns 137.5 degrees on from the last, and the square root spreads them evenly
      // over the area: the first lies a quarter of the way out, since sqrt(1/16) = 0.25, and the
      // sixteenth on the edge.
      Strew(plot, Vec2::Towards(137.5f * i) * Vec2{6.4f, 5.2f} * std::sqrt((i + 1) / 16.0f));
    }

    const auto wooded = std::ranges::find(TotalManager::kWoodedPlots, index);
    if (wooded == TotalManager::kWoodedPlots.end()) return;
    // The tree hangs on the land, not on the plot, so hiding the plot leaves it standing.
    // plot.position serves as a world position only because the site object above it has no offset
    // of its own.
    Object& tree = Stand(land_, dice_.Pick(kVillageTrees), plot.position + Vec2{2.4f * side, 1.4f});
    tree.SetScale(1.25f);
    // The slot follows the plot's place in kWoodedPlots, not its facility index.
    scene_.Manager<TotalManager>().treeList[wooded - TotalManager::kWoodedPlots.begin()] = &tree;
  }

  // Calls `sow` with one point in each cell of a grid over the whole map.
  template <class Sower>
  void SowEvery(Vec2 cell, Sower sow) {
    const Rect field = map::kBounds.Grown(2);
    // The grid starts 2 units outside the map, at (-34, -57), so the edges are planted too. One
    // point is drawn for each cell, even where `sow` then does nothing with it.
    for (float y = field.min.y; y < field.max.y; y += cell.y) {
      for (float x = field.min.x; x < field.max.x; x += cell.x) {
        sow(dice_.PointIn(Rect::Around({x, y}, cell * 0.7f)));
      }
    }
  }

  void Plant(std::string_view art, Vec2 at, float room) {
    const float height = VillageArt(art).bounds().max.y / kPixelsPerUnit;
    // Two points are tested: the foot, against claims and plants, and a point at 0.6 of the
    // drawing's height, against claims alone. Art 5 units tall is thus also tested 3 units up,
    // lest its crown hide a claimed spot, while crowns may overlap other plants.
    if (!IsFree(at, room) || !IsFree(at + Vec2{0, height * 0.6f}, room, /*ofPlants=*/false)) return;
    Object& plant = Stand(land_, art, at);
    plant.SetScale(dice_.Range(0.9f, 1.12f));
    if (dice_.Range(0, 2) == 0) plant.scale.x *= -1;
    plants_.push_back({at, {room, room}});
  }

  void Strew(Object& parent, Vec2 at) {
    AddProp(parent, VillageArt(dice_.Pick(kGroundCover)), at, ground::kBank);
  }

  void Claim(const Object& prop, std::string_view art) {
    // The oval is taken from the whole drawing, so a tall prop also claims the ground it covers
    // behind it. The prop has to be a direct child of the land, as its position is used as a world
    // position.
    const Rect drawn = VillageArt(art).bounds();
    claims_.push_back(
        {prop.position + drawn.Center() / kPixelsPerUnit, drawn.Extent() / (2 * kPixelsPerUnit)});
  }

  void ClaimAlong(RouteView curve, float reach) {
    for (const Vec2 point : curve) claims_.push_back({point, {reach, reach}});
  }

  bool IsFree(Vec2 point, float room, bool ofPlants = true) const {
    const auto holds = [&](const Oval& oval) {
      // Inside the grown oval this vector is shorter than 1; a point on the edge counts as free.
      // Plants add up their rooms: two village trees of 1.8 stay at least 3.6 apart, and a shrub
      // of 1.1 stays 2.9 from such a tree.
      const Vec2 share = (point - oval.center) / (oval.radius + Vec2{room, room});
      return Dot(share, share) < 1;
    };
    return std::ranges::none_of(claims_, holds) &&
           !(ofPlants && std::ranges::any_of(plants_, holds));
  }

  Scene& scene_;
  Object& land_;
  Random dice_{5};
  std::vector<Oval> claims_;  // Nothing may grow here, nor hide it.
  std::vector<Oval> plants_;
};

}  // namespace

void BuildLandscape(Scene& scene) {
  Landscaper landscaper(scene);
  landscaper.LayWater();
  landscaper.PaveSquares();
  for (int index = 0; index < facility::kCount; ++index) landscaper.MarkOutSite(index);
  landscaper.Furnish();
  landscaper.Sow();
}

}  // namespace tovalin
