#include "game/foundation/money/MoneyTextUtil.h"

#include <array>
#include <map>
#include <string>
#include "engine/ui/Label.h"
#include "game/foundation/money/NumberToCharArrayExtentions.h"

namespace tovalin {
namespace {

using Buffer = std::array<char, 100>;

// Scratch space only: nothing is read from a buffer that the same call has not written.
Buffer& BufferFor(std::string_view key) {
  static std::map<std::string, Buffer, std::less<>> charPool;
  const auto known = charPool.find(key);
  return known != charPool.end() ? known->second : charPool[std::string(key)];
}

}  // namespace

void MoneyTextUtil::SetMoneyNonAlloc(Label* text, LimitVal num, std::string_view key,
                                     bool withSprite, std::string_view sec) {
  Buffer& buffer = BufferFor(key);
  const std::size_t length = TextExpanded::NumberToCharArrayExtentions::ToMoneyTextChar(
      num.num, buffer, num.a, withSprite, sec);
  text->SetText({buffer.data(), length});
}

}  // namespace tovalin
