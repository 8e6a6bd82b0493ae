/*
 * Turns drawings into stickers by rewriting their SVG text. StickerPicture looks for a finished
 * sticker by name and otherwise passes the source drawing through StickerSvg and registers the
 * result under that name. StickerSvg drops faint shadows, then stacks a beige silhouette, a white
 * one and the drawing itself. The helpers search plain text and do not parse XML, so they find
 * only attributes written as name="value" with double quotes and no spaces around the equals sign.
 */
#include "game/progression/stickers/StickerArt.h"

#include <array>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>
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

// Reads `count` numbers, at most four, parted by spaces or commas; slots beyond `count` stay 0. A
// missing attribute or an unreadable number gives nothing, so the caller can put in its default.
std::optional<std::array<float, 4>> Numbers(std::string_view tag, std::string_view attribute,
                                            int count) {
  // The leading space keeps a search for "width" from stopping at "stroke-width".
  const std::string opening = " " + std::string(attribute) + "=\"";
  std::size_t at = tag.find(opening);
  if (at == std::string_view::npos) return std::nullopt;
  at += opening.size();
  std::array<float, 4> numbers{};
  for (int i = 0; i < count; ++i) {
    at = tag.find_first_not_of(", ", at);
    if (at == std::string_view::npos) return std::nullopt;
    // Parsing stops at the first character that is not part of the number, so "64px" reads as 64.
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), numbers[i]);
    if (error != std::errc()) return std::nullopt;
    at = end - tag.data();
  }
  return numbers;
}

bool IsWordCharacter(char c) {
  // The cast is needed because std::isalnum is undefined for a negative char.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Of `names`, the longest that the attribute name `run` ends with as a word of its own: "opacity"
// is found in "fill-opacity" as well, unless "fill-opacity" is itself one of the names.
std::optional<std::string_view> EndingName(std::string_view run,
                                           std::initializer_list<std::string_view> names) {
  std::optional<std::string_view> found;
  for (const std::string_view name : names) {
    if (!run.ends_with(name) || (found && found->size() >= name.size())) continue;
    // The character before the name must not belong to a word: "id" is found in "data-id" but not
    // in "grid".
    if (run.size() == name.size() || !IsWordCharacter(run[run.size() - name.size() - 1]))
      found = name;
  }
  return found;
}

// What takes the place of an attribute: its name's last `nameSize` characters and its value.
struct Rewritten {
  std::size_t nameSize;
  std::string text;
};

// Gives each attribute written name="value" to `rewrite`, with the name as far back as letters,
// digits and dashes go; nothing back leaves the attribute as it is. The drawings are scanned by
// hand: regular expressions were slow enough to hold up the start.
template <typename Rewrite>
std::string RewriteAttributes(std::string_view text, Rewrite rewrite) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  // Text before this position is already in `out` or has been replaced. The walk back over a name
  // stops here, so nothing is taken twice.
  std::size_t copied = 0;
  for (std::size_t equals = text.find("=\""); equals != std::string_view::npos;) {
    const std::size_t valueAt = equals + 2;
    const std::size_t close = text.find('"', valueAt);
    // A value without a closing quote ends the scan, and the rest is copied as it stands.
    if (close == std::string_view::npos) break;
    std::size_t runAt = equals;
    while (runAt > copied && (IsWordCharacter(text[runAt - 1]) || text[runAt - 1] == '-')) --runAt;
    const std::string_view run = text.substr(runAt, equals - runAt);
    if (std::optional<Rewritten> replaced = rewrite(run, text.substr(valueAt, close - valueAt))) {
      // Only the last nameSize characters of the name give way: in data-id="a" the "data-" is
      // copied and id="a" is replaced.
      out.append(text.substr(copied, equals - replaced->nameSize - copied));
      out += replaced->text;
      copied = close + 1;
    }
    // Going on behind the closing quote keeps an equals sign inside a value from being taken for
    // an attribute.
    equals = text.find("=\"", close + 1);
  }
  out.append(text.substr(copied));
  return out;
}

// The same drawing in one flat colour, with every stroke widened by twice the edge.
std::string Silhouette(std::string_view body, std::string_view colour, float edge) {
  return RewriteAttributes(
      body, [&](std::string_view run, std::string_view value) -> std::optional<Rewritten> {
        const std::optional<std::string_view> name = EndingName(
            run,
            {"fill", "stroke", "opacity", "fill-opacity", "stroke-opacity", "id", "stroke-width"});
        if (!name) return std::nullopt;
        const std::size_t size = name->size();
        // An unfilled shape must stay open, or its silhouette would cover the hole. A stroke of
        // "none" is coloured all the same, so that such a shape gets an edge too.
        if (*name == "fill" && value == "none") return std::nullopt;
        if (*name == "fill" || *name == "stroke")
          return Rewritten{size, Format("{0}=\"{1}\"", *name, colour)};
        // The silhouettes share one SVG with the drawing, so their ids must differ from the
        // drawing's own.
        if (*name == "id") return Rewritten{size, Format("id=\"edge-{0}\"", value)};
        if (*name == "stroke-width") {
          float width = 0;
          const auto [end, error] =
              std::from_chars(value.data(), value.data() + value.size(), width);
          // Only plain digits and points are accepted; a width such as "2px" or "50%" is left
          // unchanged.
          if (value.find_first_not_of("0123456789.") != std::string_view::npos ||
              error != std::errc() || end != value.data() + value.size()) {
            return std::nullopt;
          }
          // A stroke lies half on each side of its path, hence twice the edge: with an edge of 7,
          // a width of 2 becomes 16 and reaches 7 further out on each side.
          return Rewritten{size, Format("stroke-width=\"{0}\"", width + 2 * edge)};
        }
        return Rewritten{size, ""};  // Faint parts are as solid as the rest.
      });
}

// Whether a value such as "0.3" or ".45" is below a half.
bool IsFaint(std::string_view value) {
  // "0.45" becomes ".45" and is faint; "0.5", "1" and a bare "0" are not.
  if (value.starts_with('0')) value.remove_prefix(1);
  return value.size() >= 2 && value[0] == '.' && value[1] >= '0' && value[1] <= '4' &&
         value.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// Faint shadows on the ground have no place on a sticker: shapes of one tag, fainter than a half.
std::string WithoutShadows(std::string_view body) {
  std::string out;
  out.reserve(body.size());
  std::size_t copied = 0;
  for (std::size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at + 1)) {
    const std::size_t nameEnd = body.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", at + 1);
    const std::string_view name = body.substr(at + 1, nameEnd - at - 1);
    if (name != "ellipse" && name != "path" && name != "circle" && name != "rect") continue;
    const std::size_t end = body.find('>', nameEnd);
    // Only a tag that closes itself can be cut out whole; cutting the opening tag of a pair would
    // leave its closing tag behind.
    if (end == std::string_view::npos || body[end - 1] != '/') continue;
    const std::string_view tag = body.substr(nameEnd, end - nameEnd);
    bool faint = false;
    for (std::size_t o = tag.find("opacity=\""); o != std::string_view::npos && !faint;
         o = tag.find("opacity=\"", o + 1)) {
      // A dash is no word character, so "fill-opacity" and "stroke-opacity" count as well, and one
      // faint value is enough to drop the shape.
      if (o > 0 && IsWordCharacter(tag[o - 1])) continue;
      // The 9 is the length of the searched text, from the "o" to the opening quote.
      const std::size_t valueAt = o + 9;
      const std::size_t close = tag.find('"', valueAt);
      faint = close != std::string_view::npos && IsFaint(tag.substr(valueAt, close - valueAt));
    }
    if (!faint) continue;
    out.append(body.substr(copied, at - copied));
    // Copying and searching both resume behind the removed tag.
    copied = end + 1;
    at = end;
  }
  out.append(body.substr(copied));
  return out;
}

}  // namespace

std::string StickerSvg(std::string_view svg, float edge) {
  const std::size_t rootAt = svg.find("<svg");
  const std::size_t bodyAt = svg.find('>', rootAt);
  const std::size_t endAt = svg.rfind("</svg>");
  if (rootAt == std::string_view::npos || bodyAt == std::string_view::npos ||
      endAt == std::string_view::npos || endAt < bodyAt) {
    // Text without a complete svg element comes back unchanged.
    return std::string(svg);
  }
  const std::string_view root = svg.substr(rootAt, bodyAt - rootAt);
  // A drawing that names no size is taken as 100 by 100, and one without a viewBox as showing
  // exactly its own size.
  const float width = Numbers(root, "width", 1).value_or(std::array<float, 4>{100})[0];
  const float height = Numbers(root, "height", 1).value_or(std::array<float, 4>{100})[0];
  const std::array<float, 4> box =
      Numbers(root, "viewBox", 4).value_or(std::array<float, 4>{0, 0, width, height});

  // Shadows must go before the silhouettes are made: Silhouette removes opacity, which would turn
  // a faint shadow into a solid patch.
  const std::string body = WithoutShadows(svg.substr(bodyAt + 1, endAt - bodyAt - 1));

  // The 3 extra pixels make room for the beige copy, which sits 2.5 lower. With an edge of 7 the
  // pad is 10, so a drawing 64 wide becomes 84 wide.
  const float pad = edge + 3;
  // SVG applies these from right to left: move the viewBox origin to 0, scale to pixels, then step
  // in by the pad. With viewBox "0 0 32 32", a width and height of 64 and a pad of 10, the point
  // (16, 16) goes to (32, 32) and then to (42, 42).
  const std::string place = Format("translate({0} {1}) scale({2} {3}) translate({4} {5})", pad, pad,
                                   width / box[2], height / box[3], -box[0], -box[1]);
  // Shapes that set no stroke-width of their own inherit this one, and the round joins and caps
  // keep corners from growing spikes.
  const std::string paper = Format(
      "<g stroke-width=\"{0}\" stroke-linejoin=\"round\" stroke-linecap=\"round\">", 2 * edge);
  // SVG paints in document order, so the lowered beige copy comes first, the white one covers most
  // of it, and the untouched drawing lies on top, outside the group that widens strokes.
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
  // StickerCount is 0 for a pack out of range, so this test also guards the lookup in kPacks.
  if (index < 0 || index >= StickerCount(pack)) return {};
  Pictures& pictures = Runtime::Current().pictures();
  const std::string name = Format("stickers/{0}-{1}", pack, index);
  // The name is the cache key; without this lookup the drawing would be rewritten on every call.
  if (const Picture made = pictures.Find(name)) return made;
  const Picture source = Art(kPacks[pack][index]);
  return pictures.FromSvg(name, StickerSvg(source.data()->svg, kEdge));
}

Picture StickerPackPicture(int pack) { return StickerPicture(pack, 0); }

}  // namespace tovalin
