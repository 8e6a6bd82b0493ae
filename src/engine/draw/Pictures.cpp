/*
 * Keeps one entry per name and hands out light handles that point to it, so entries stay in place
 * until the whole collection goes. A drawing waits as SVG text until `RegionOf` rasterises it into
 * the shared atlas, at a level that suits its scale on the screen. Bitmaps and targets take the
 * other path, with a texture each, created at the first `RegionOf`. `BeginFrame` sets how many
 * drawings may be redone at a better level, so it belongs before the frame's drawing.
 */
#include "engine/draw/Pictures.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/draw/PictureData.h"
#include "platform/Assets.h"

namespace tovalin {
namespace {

constexpr int kSharpeningsPerFrame = 4;

// A drawing may be shown this much larger than its pixels before it is worth new ones.
constexpr float kEnlargement = 1.15f;

// The first `N` numbers of an attribute of the root element.
template <int N>
std::optional<std::array<float, N>> RootNumbers(std::string_view svg, std::string_view attribute) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  // The leading space keeps `width` from matching inside `stroke-width`.
  const std::string opening = " " + std::string(attribute) + "=";
  std::size_t at = root.find(opening);
  if (at == std::string_view::npos) return std::nullopt;
  at += opening.size();

  std::array<float, N> numbers{};
  for (float& number : numbers) {
    // The `min` turns "nothing found" into the end of the text, where `from_chars` fails and the
    // whole attribute counts as absent. A unit after a single number does no harm: `120px` reads
    // as 120.
    at = std::min(root.find_first_not_of("\"', ", at), root.size());
    const auto [end, error] = std::from_chars(root.data() + at, root.data() + root.size(), number);
    if (error != std::errc()) return std::nullopt;
    at = end - root.data();
  }
  return numbers;
}

// Climbs from an eighth until a level is good enough. At scale 1.1 it stops at level 3, as 1 times
// 1.15 covers it; at 1.2 it goes on to level 4, twice the size, unless that would reach the
// atlas's largest side.
int LevelFor(Vec2 size, float scale) {
  const float longerSide = std::max(size.x, size.y);
  int level = 0;
  while (level + 1 < PictureData::kLevels && PictureData::ScaleOf(level) * kEnlargement < scale &&
         PictureData::ScaleOf(level + 1) * longerSide < Atlas::kLargestSide) {
    ++level;
  }
  return level;
}

// Tries the sharper neighbour first: for level 3 the order is 4, 2, 5, 1. A level farther off
// counts as missing.
Region NearestRegion(const PictureData& data, int level) {
  for (int distance = 1; distance <= 2; ++distance) {
    for (const int other : {level + distance, level - distance}) {
      if (other >= 0 && other < PictureData::kLevels && data.levels[other])
        return data.levels[other];
    }
  }
  return {};
}

Size WholePixels(Vec2 size) {
  return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

}  // namespace

Pictures::Pictures(const Assets& assets, Graphics& graphics)
    : assets_(assets), graphics_(graphics), atlas_(graphics) {}

Pictures::~Pictures() {
  for (const auto& [name, data] : pictures_) {
    if (data->texture != TextureId::None) graphics_.DestroyTexture(data->texture);
  }
}

Picture Pictures::Find(std::string_view name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? Picture() : Picture(found->second.get());
}

PictureData& Pictures::Entry(std::string_view name) {
  std::unique_ptr<PictureData>& data = pictures_[std::string(name)];
  if (!data) data = std::make_unique<PictureData>(PictureData{.name = std::string(name)});
  return *data;
}

Picture Pictures::Art(std::string_view name) {
  if (const Picture known = Find(name)) return known;
  const std::string path = "art/" + std::string(name) + ".svg";
  std::optional<std::string> svg = assets_.Read(path);
  if (!svg) throw std::runtime_error("the asset " + path + " is missing");
  return FromSvg(name, std::move(*svg));
}

Picture Pictures::FromSvg(std::string_view name, std::string svg) {
  if (const Picture known = Find(name)) return known;
  const auto width = RootNumbers<1>(svg, "width");
  const auto height = RootNumbers<1>(svg, "height");
  const Vec2 size = width && height ? Vec2{(*width)[0], (*height)[0]} : Vec2{};
  // Checked before `Entry`, so that a drawing that fails leaves no name behind.
  if (size.x <= 0 || size.y <= 0) {
    throw std::runtime_error("the drawing " + std::string(name) + " has no size");
  }

  PictureData& data = Entry(name);
  const auto [x, y] =
      RootNumbers<2>(svg, "data-pivot").value_or(std::array{size.x / 2, size.y / 2});
  // The pivot's y is measured down from the top, but the bounds' y goes up: 100 by 60 with the
  // pivot at 20 10 spans -20 to 80 and -50 to 10.
  data.bounds = {{-x, y - size.y}, {size.x - x, y}};
  if (const auto border = RootNumbers<4>(svg, "data-border")) {
    data.border = {(*border)[0], (*border)[1], (*border)[2], (*border)[3]};
  }
  data.svg = std::move(svg);
  return Picture(&data);
}

Picture Pictures::FromBitmap(std::string_view name, Bitmap pixels) {
  const Picture picture = WithOwnTexture(name, pixels.size, Graphics::TextureUse::Pixels);
  picture.data()->pendingPixels = std::move(pixels);
  return picture;
}

Picture Pictures::MakeTarget(std::string_view name, Size size) {
  return WithOwnTexture(name, size, Graphics::TextureUse::Target);
}

Picture Pictures::WithOwnTexture(std::string_view name, Size size, Graphics::TextureUse use) {
  PictureData& data = Entry(name);
  const Rect bounds = Rect::Around({}, size.AsVec2());
  // A texture that still fits is kept; otherwise `OwnRegion` makes a new one when it is next
  // needed.
  if (data.texture != TextureId::None && (data.bounds != bounds || data.use != use)) {
    graphics_.DestroyTexture(std::exchange(data.texture, TextureId::None));
  }
  data.bounds = bounds;
  data.use = use;
  return Picture(&data);
}

void Pictures::BeginFrame(bool inHurry) {
  atlas_.Trim();
  sharpeningsLeft_ = inHurry ? kSharpeningsPerFrame : std::numeric_limits<int>::max();
}

Region Pictures::RegionOf(Picture picture, float scale) {
  PictureData& data = *picture.data();
  return data.svg.empty() ? OwnRegion(data) : AtlasRegion(data, scale);
}

Region Pictures::OwnRegion(PictureData& data) {
  if (data.texture == TextureId::None) {
    data.texture = graphics_.CreateTexture(WholePixels(data.bounds.Extent()), data.use);
  }
  // Taken out as they are uploaded, so that the same pixels go up only once.
  if (!data.pendingPixels.pixels.empty()) {
    graphics_.UpdateTexture(data.texture, 0, 0, std::exchange(data.pendingPixels, {}));
  }
  return {data.texture, {{0, 0}, {1, 1}}};
}

Region Pictures::AtlasRegion(PictureData& data, float scale) {
  // Regions from another generation of the atlas no longer hold, so all levels are forgotten
  // together.
  if (std::exchange(data.generation, atlas_.generation()) != atlas_.generation()) data.levels = {};

  const int level = LevelFor(data.bounds.Extent(), scale);
  Region& region = data.levels[level];
  if (region) return region;
  // Only a drawing that has a near region uses up the allowance. One that has none is rasterised
  // even in a hurry, or it would have nothing to show.
  if (const Region near = NearestRegion(data, level); near && sharpeningsLeft_-- <= 0) return near;

  // Whole pixels seldom have just the drawing's shape: it fills them one way, and leaves a sliver
  // the other way that the region must leave out.
  const Vec2 size = data.bounds.Extent();
  const Size wanted = WholePixels(size * PictureData::ScaleOf(level));
  const Vec2 fit = wanted.AsVec2() / size;
  const Bitmap pixels = graphics_.RasteriseSvg(data.svg, wanted);
  region = atlas_.Add(pixels);
  // At level 0, 100 by 30 needs 12.5 by 3.75 pixels and asks for 13 by 4. The smaller fit, 0.13,
  // gives 13 by 3.9, so the region ends at 0.975 of the height.
  region.uv.max = region.uv.At(size * std::min(fit.x, fit.y) / pixels.size.AsVec2());
  return region;
}

}  // namespace tovalin
