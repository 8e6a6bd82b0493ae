/*
 * Answers from the data a picture points to, with zero or empty values when it has none, and looks
 * up art through the current runtime.
 */
#include "engine/draw/Picture.h"

#include "engine/Runtime.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Pictures.h"

namespace tovalin {

Rect Picture::bounds() const { return data_ ? data_->bounds : Rect{}; }
Border Picture::border() const { return data_ ? data_->border : Border{}; }
std::string_view Picture::name() const { return data_ ? data_->name : std::string_view(); }

Picture Art(std::string_view name) { return Runtime::Current().pictures().Art(name); }

}  // namespace tovalin
