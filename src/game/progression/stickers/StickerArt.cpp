#include "game/progression/stickers/StickerArt.h"

#include <array>
#include <charconv>
#include <optional>
#include <regex>
#include <string_view>

#include "base/Format.h"
#include "engine/Runtime.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Pictures.h"

namespace tovalin {
namespace {

constexpr float kEdge = 7;

using Pack = std::array<std::string_view, 4>;

// Every drawing is in one pack only.
constexpr std::array<Pack, kStickerPackCount> kPacks{{
    {"ui/cat", "ui/cat-happy", "ui/cat-kind", "ui/cat-sleeping"},
    {"letters/free-letter", "letters/ad-letter", "letters/package-letter", "letters/pillar-box"},
    {"facilities/restaurant/chef", "facilities/massage/masseur", "facilities/grooming/groomer",
     "facilities/grooming/brush"},
    {"icons/toy-0", "icons/toy-1", "icons/toy-2", "icons/toy-3"},
    {"icons/toy-4", "icons/toy-5", "icons/toy-6", "icons/toy-7"},
    {"icons/toy-8", "icons/toy-9", "icons/toy-10", "icons/toy-11"},
    {"icons/deco-0", "icons/deco-1", "icons/deco-2", "icons/deco-3"},
    {"icons/deco-4", "icons/deco-5", "icons/deco-6", "icons/deco-7"},
    {"icons/deco-8", "icons/deco-9", "icons/deco-10", "icons/deco-11"},
    {"icons/deco-12", "icons/deco-13", "icons/deco-14", "letters/lantern"},
    {"icons/facility-0", "icons/facility-1", "icons/facility-2", "icons/facility-3"},
    {"icons/facility-4", "icons/facility-5", "icons/facility-6", "icons/facility-7"},
    {"icons/facility-8", "icons/facility-9", "icons/facility-10", "icons/facility-11"},
    {"icons/facility-12", "icons/facility-13", "icons/facility-14", "village/windmill"},
    {"village/sunflower", "village/tulips", "village/daisies", "village/lavender"},
    {"facilities/pond/koi", "village/duck", "village/duckling", "village/paper-boat"},
    {"village/squirrel", "village/stump", "village/mushrooms", "village/butterfly"},
    {"village/apple", "village/cherry", "village/beehive", "village/picnic"},
    {"facilities/fish-bowl/fish-gold", "facilities/fishing/lure-0", "facilities/fishing/lure-1",
     "facilities/fishing/lure-2"},
    {"facilities/bakery/pancakes", "facilities/bakery/oven", "facilities/restaurant/cloche",
     "facilities/restaurant/dish-0"},
    {"cats/crown", "cats/glasses-heart", "cats/ribbon-pink", "cats/scarf"},
}};

std::optional<std::array<float, 4>> Numbers(std::string_view tag, std::string_view attribute,
                                            int count) {
  const std::string opening = " " + std::string(attribute) + "=\"";
  std::size_t at = tag.find(opening);
  if (at == std::string_view::npos) return std::nullopt;
  at += opening.size();
  std::array<float, 4> numbers{};
  for (int i = 0; i < count; ++i) {
    at = tag.find_first_not_of(", ", at);
    if (at == std::string_view::npos) return std::nullopt;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), numbers[i]);
    if (error != std::errc()) return std::nullopt;
    at = end - tag.data();
  }
  return numbers;
}

// The same drawing in one flat colour, with every stroke widened by twice the edge.
std::string Silhouette(std::string body, std::string_view colour, float edge) {
  static const std::regex paint(R"re(\b(fill|stroke)="(?!none")[^"]*")re");
  static const std::regex unstroked(R"re(\bstroke="none")re");
  static const std::regex faint(R"re(\b(opacity|fill-opacity|stroke-opacity)="[^"]*")re");
  static const std::regex ids(R"re(\bid=")re");
  const std::string flat = Format("$1=\"{0}\"", colour);
  body = std::regex_replace(body, paint, flat);
  body = std::regex_replace(body, unstroked, Format("stroke=\"{0}\"", colour));
  body = std::regex_replace(body, faint, "");
  body = std::regex_replace(body, ids, "id=\"edge-");

  static const std::regex width(R"re(\bstroke-width="([0-9.]+)")re");
  std::string widened;
  auto from = body.cbegin();
  for (std::sregex_iterator it(body.begin(), body.end(), width), end; it != end; ++it) {
    widened.append(from, (*it)[0].first);
    widened += Format("stroke-width=\"{0}\"", std::stof((*it)[1].str()) + 2 * edge);
    from = (*it)[0].second;
  }
  widened.append(from, body.cend());
  return widened;
}

}  // namespace

std::string StickerSvg(std::string_view svg, float edge) {
  const std::size_t rootAt = svg.find("<svg");
  const std::size_t bodyAt = svg.find('>', rootAt);
  const std::size_t endAt = svg.rfind("</svg>");
  if (rootAt == std::string_view::npos || bodyAt == std::string_view::npos ||
      endAt == std::string_view::npos || endAt < bodyAt) {
    return std::string(svg);
  }
  const std::string_view root = svg.substr(rootAt, bodyAt - rootAt);
  const float width = Numbers(root, "width", 1).value_or(std::array<float, 4>{100})[0];
  const float height = Numbers(root, "height", 1).value_or(std::array<float, 4>{100})[0];
  const std::array<float, 4> box =
      Numbers(root, "viewBox", 4).value_or(std::array<float, 4>{0, 0, width, height});

  // Faint shadows on the ground have no place on a sticker.
  static const std::regex shadow(
      R"re(<(ellipse|path|circle|rect)\b[^>]*\bopacity="0?\.[0-4][0-9]*"[^>]*/>)re");
  const std::string body =
      std::regex_replace(std::string(svg.substr(bodyAt + 1, endAt - bodyAt - 1)), shadow, "");

  const float pad = edge + 3;
  const std::string place = Format("translate({0} {1}) scale({2} {3}) translate({4} {5})", pad, pad,
                                   width / box[2], height / box[3], -box[0], -box[1]);
  const std::string paper = Format(
      "<g stroke-width=\"{0}\" stroke-linejoin=\"round\" stroke-linecap=\"round\">", 2 * edge);
  return Format(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\">"
             "<g transform=\"translate(0 2.5)\"><g transform=\"{2}\">{3}",
             width + 2 * pad, height + 2 * pad, place, paper) +
         Silhouette(body, "#d8c8b8", edge) + "</g></g></g>" +
         Format("<g transform=\"{0}\">{1}", place, paper) + Silhouette(body, "#ffffff", edge) +
         "</g>" + body + "</g></svg>";
}

int StickerCount(int pack) {
  return pack >= 0 && pack < kStickerPackCount ? static_cast<int>(kPacks[pack].size()) : 0;
}

Picture StickerPicture(int pack, int index) {
  if (index < 0 || index >= StickerCount(pack)) return {};
  Pictures& pictures = Runtime::Current().pictures();
  const std::string name = Format("stickers/{0}-{1}", pack, index);
  if (const Picture made = pictures.Find(name)) return made;
  const Picture source = Art(kPacks[pack][index]);
  return pictures.FromSvg(name, StickerSvg(source.data()->svg, kEdge));
}

Picture StickerPackPicture(int pack) { return StickerPicture(pack, 0); }

}  // namespace tovalin
