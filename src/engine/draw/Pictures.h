#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Atlas.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Assets;

// Every picture of the run. Drawings are kept as SVG and turned into pixels when they are first
// seen, at about the size at which they are seen.
class Pictures {
 public:
  Pictures(const Assets& assets, Graphics& graphics);
  ~Pictures();

  Picture Art(std::string_view name);

  // The picture made earlier under this name, or an empty one.
  Picture Find(std::string_view name) const;

  // A drawing composed in code. A name that is already known keeps its first drawing.
  Picture FromSvg(std::string_view name, std::string svg);

  // Pixels made in code. A name that is already known gets the new ones.
  Picture FromBitmap(std::string_view name, Bitmap pixels);

  // A picture for a `Camera` to draw into.
  Picture MakeTarget(std::string_view name, Size size);

  // The pixels to draw `picture` with when one of its pixels covers `scale` of the screen's.
  Region RegionOf(Picture picture, float scale);

  // A frame in a hurry sharpens only a few drawings, and shows the rest as they last were.
  void BeginFrame(bool inHurry);

  Atlas& atlas() { return atlas_; }

 private:
  PictureData& Entry(std::string_view name);
  Picture WithOwnTexture(std::string_view name, Size size, Graphics::TextureUse use);
  Region OwnRegion(PictureData& data);
  Region AtlasRegion(PictureData& data, float scale);

  const Assets& assets_;
  Graphics& graphics_;
  Atlas atlas_;
  std::map<std::string, std::unique_ptr<PictureData>, std::less<>> pictures_;
  int sharpeningsLeft_ = 0;
};

}  // namespace tovalin
