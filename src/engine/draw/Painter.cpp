/*
 * Builds one draw list out of vertices, indices and batches that share a texture and a clip.
 * `Begin` empties the list, and `Aim` sets the transform, colour and clip for the calls that
 * follow. Pictures and fills end as quads in `PlacedQuad`; polygons and strokes put their outline
 * in `ring_` and pass through `FeatheredRing`. `Open` has to come before the vertices and
 * triangles of a shape, because it chooses the batch and the index they count from.
 */
#include "engine/draw/Painter.h"

#include <array>

#include "engine/draw/Pictures.h"

namespace tovalin {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// Of a quarter of a line's round end: it looks round at any size, and each corner costs a software
// renderer as much as a small picture.
constexpr int kCapCorners = 4;

// A share counts upwards from the bottom, a region's `uv` downwards from the top. The upper half,
// y from 0.5 to 1, thus becomes 0 to 0.5 of the region.
Region PartOf(const Region& region, const Rect& share) {
  return {
      region.texture,
      {region.uv.At({share.min.x, 1 - share.max.y}), region.uv.At({share.max.x, 1 - share.min.y})}};
}

// Which way a path runs at a corner, turned left and lengthened to keep a band's width.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 in = (corner - before).Normalized();
  const Vec2 out = (after - corner).Normalized();
  const Vec2 along = (in + out).Normalized();
  // A band narrows at a bend unless its side is lengthened by one over the cosine of half the
  // turn: about 1.41 for a right angle. The floor of 0.5 stops sharp corners from shooting out
  // further than twice the width.
  return along.Perpendicular() / std::max({Dot(along, in), Dot(along, out), 0.5f});
}

}  // namespace

void Painter::Begin(Color background) {
  list_.background = background;
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
}

void Painter::Aim(const Affine& transform, Color color, const std::optional<Rect>& clip) {
  transform_ = transform;
  color_ = color;
  clip_ = clip;
}

void Painter::Draw(Picture picture, const Affine& place, Color tint) {
  if (!picture) return;
  const Affine toTarget = transform_ * place;
  PlacedQuad(pictures_.RegionOf(picture, toTarget.LargestScale()), picture.bounds(), toTarget,
             tint);
}

void Painter::DrawPart(Picture picture, const Rect& area, const Rect& share, Color tint) {
  if (!picture || area.IsEmpty() || share.IsEmpty()) return;
  // How many units of the object one pixel of the picture covers. Half of a picture 100 wide,
  // shown 200 wide, gives 200 / (100 * 0.5) = 4. The larger axis decides the scale, so that
  // neither is too coarse.
  const Vec2 stretch = area.Extent() / (picture.size() * share.Extent());
  const Region whole = pictures_.RegionOf(picture, PixelScale() * std::max(stretch.x, stretch.y));
  Quad(PartOf(whole, share), area, tint);
}

void Painter::Stretch(Picture picture, const Rect& area, Color tint) {
  if (!picture || area.IsEmpty()) return;
  const Border border = picture.border();
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  const Vec2 margins = low + high;
  if (margins == Vec2{}) return DrawPart(picture, area, kWhole, tint);

  // Corners shrink evenly, so that a round one stays round.
  const float shrink = 1 / std::max({1.0f, margins.x / area.Width(), margins.y / area.Height()});
  // `cuts` are in the object's coordinates, `shares` in fractions of the picture, and the same
  // cell of both belongs together. Borders of 20 and 20 in an area 30 wide shrink by 0.75 to about
  // 15 each, which leaves the middle column nothing.
  const std::array cuts{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  const std::array shares{kWhole.min, low / picture.size(), kWhole.max - high / picture.size(),
                          kWhole.max};
  const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
    return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
  };

  // The scale follows the corners, the only cells that keep their proportions; the stretched
  // middle does not raise it.
  const Region whole = pictures_.RegionOf(picture, PixelScale() * shrink);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece = cell(cuts, column, row);
      if (!piece.IsEmpty()) Quad(PartOf(whole, cell(shares, column, row)), piece, tint);
    }
  }
}

void Painter::Quad(const Region& region, const Rect& area, Color tint) {
  PlacedQuad(region, area, transform_, tint);
}

void Painter::Fill(const Rect& area, Color tint) {
  // The `uv` rectangle is a single point inside the white block, so the colour comes from the
  // vertices alone.
  Quad({SolidTexture(), {Atlas::kWhite, Atlas::kWhite}}, area, tint);
}

void Painter::PlacedQuad(const Region& region, const Rect& area, const Affine& toTarget,
                         Color tint) {
  const Pixel color = Pixel::From(color_ * tint);
  // This has to return before `Open`, which would otherwise count four vertices that are never
  // added.
  if (!region || color.a == 0) return;
  const int first = Open(region.texture, 4);
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    list_.vertices.push_back(
        {toTarget * area.At(corner), color, region.uv.At({corner.x, 1 - corner.y})});
  }
  Triangle(first, first + 1, first + 2);
  Triangle(first, first + 2, first + 3);
}

void Painter::FillPolygon(std::span<const Vec2> outline, Color tint) {
  const int corners = static_cast<int>(outline.size());
  if (corners < 3) return;
  ring_.clear();
  Vec2 center;
  // The corners go to target pixels first, because the soft edge is measured in pixels and must
  // not grow with the object's scale.
  for (const Vec2 corner : outline) center += ring_.emplace_back(transform_ * corner);

  // The one further vertex is the centre, and it must be pushed right after the ring. For five
  // corners the solid ones are `first` + 0 to 4, the clear ones 5 to 9 and the centre 10.
  const int first = FeatheredRing(tint, 1);
  list_.vertices.push_back(
      {center / static_cast<float>(corners), Pixel::From(color_ * tint), Atlas::kWhite});
  for (int i = 0; i < corners; ++i)
    Triangle(first + 2 * corners, first + i, first + (i + 1) % corners);
}

void Painter::Stroke(std::span<const Vec2> points, float width, Color tint) {
  const int count = static_cast<int>(points.size());
  if (count < 2) return;

  // The outline goes down one side and back up the other, so its corners pair off across the line.
  const int corners = 2 * (count + 2 * kCapCorners);
  ring_.resize(corners);
  int pairs = 0;
  const auto addPair = [&](Vec2 middle, Vec2 toSide) {
    ring_[pairs] = transform_ * (middle + toSide);
    // Pair `p` lands on `ring_[p]` and `ring_[corners - 1 - p]`. Three points make 11 pairs and 22
    // corners, so the first pair takes 0 and 21.
    ring_[corners - ++pairs] = transform_ * (middle - toSide);
  };
  const auto side = [&](int i) {
    return Mitre(points[std::max(i - 1, 0)], points[i], points[std::min(i + 1, count - 1)]) *
           width / 2;
  };
  const auto addCapPair = [&](int end, float degrees) {
    const Vec2 round = Vec2::Towards(degrees);
    addPair(points[end] + side(end).Perpendicular() * round.x, side(end) * round.y);
  };
  // The extra half keeps the tip as round as the rest. Steps of 20 degrees put the first cap's
  // corners at 10, 30, 50 and 70, and the two at the tip, 10 to either side, are 20 apart as well.
  constexpr float kCapStep = 90 / (kCapCorners + 0.5f);
  for (int i = kCapCorners; i > 0; --i) addCapPair(0, 90 - kCapStep * static_cast<float>(i));
  for (int i = 0; i < count; ++i) addPair(points[i], side(i));
  for (int i = 1; i <= kCapCorners; ++i)
    addCapPair(count - 1, 90 + kCapStep * static_cast<float>(i));

  const int first = FeatheredRing(tint, 0);
  const int last = first + corners - 1;
  // Solid vertices `first + i` and `last - i` face each other across the line, so two neighbouring
  // pairs enclose a piece made of two triangles.
  for (int i = 0; i + 1 < pairs; ++i) {
    Triangle(first + i, first + i + 1, last - i);
    Triangle(first + i + 1, last - i - 1, last - i);
  }
}

// Adds `ring_` twice, solid half a pixel inside and clear half a pixel outside, and the band in
// between. Answers the index of the first solid vertex.
int Painter::FeatheredRing(Color tint, int furtherVertices) {
  const int corners = static_cast<int>(ring_.size());
  const auto at = [&](int i) { return ring_[(i + corners) % corners]; };
  float winding = 0;
  // This sums to twice the signed area. Its sign tells which way round the outline runs, which a
  // mirroring transform reverses, and so whether a mitre points inwards or outwards.
  for (int i = 0; i < corners; ++i) winding += Dot(at(i).Perpendicular(), at(i + 1));
  const float inwards = winding > 0 ? 0.5f : -0.5f;

  const int first = Open(SolidTexture(), 2 * corners + furtherVertices);
  // `solid` counts from the start of the whole list and `first` from the start of the batch. They
  // differ once there is an earlier batch, so vertices are stored by one and triangles made with
  // the other.
  const std::size_t solid = list_.vertices.size();
  const Pixel color = Pixel::From(color_ * tint);
  list_.vertices.resize(solid + 2 * corners);
  for (int i = 0; i < corners; ++i) {
    const Vec2 inset = Mitre(at(i - 1), at(i), at(i + 1)) * inwards;
    list_.vertices[solid + i] = {at(i) + inset, color, Atlas::kWhite};
    // The clear vertex keeps the red, green and blue of the solid one, so that only the alpha
    // fades across the edge.
    list_.vertices[solid + corners + i] = {
        at(i) - inset, {color.r, color.g, color.b, 0}, Atlas::kWhite};
    const int next = (i + 1) % corners;
    Triangle(first + i, first + corners + i, first + corners + next);
    Triangle(first + i, first + corners + next, first + next);
  }
  return first;
}

TextureId Painter::SolidTexture() {
  // Since every page has the white block, a solid shape drawn after a picture can go on in that
  // picture's batch.
  return pictures_.atlas().PageWithWhite(list_.batches.empty() ? TextureId::None
                                                               : list_.batches.back().texture);
}

// Makes room in a fitting batch, and answers the index that the first new vertex has there.
int Painter::Open(TextureId texture, int vertexCount) {
  std::vector<DrawList::Batch>& batches = list_.batches;
  // Only the last batch may be continued. Adding to an earlier one would put the shape beneath
  // what has been drawn since.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_) {
    batches.push_back({.texture = texture,
                       .clip = clip_,
                       .firstVertex = static_cast<int>(list_.vertices.size()),
                       .firstIndex = static_cast<int>(list_.indices.size())});
  }
  // Indices count from the batch's first vertex: a quad added to a batch of 8 vertices gets 8 to
  // 11 and leaves the count at 12.
  const int first = batches.back().vertexCount;
  batches.back().vertexCount += vertexCount;
  return first;
}

void Painter::Triangle(int a, int b, int c) {
  for (const int index : {a, b, c}) list_.indices.push_back(index);
  list_.batches.back().indexCount += 3;
}

}  // namespace tovalin
