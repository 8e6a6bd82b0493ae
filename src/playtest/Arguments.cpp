/*
 * Takes a command's line apart from the left, one argument at a time, and throws a
 * `CommandFailure` for what is missing or malformed. The rest of the line is kept trimmed at both
 * ends after each step, which is what lets the other methods find a word by the next or last blank
 * alone. It is a view, so the caller's line must outlive the object.
 */
#include "playtest/Arguments.h"

#include <filesystem>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"

namespace tovalin {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// About thirty years: more than any script needs, and little enough that no clock overflows.
constexpr double kLargestNumber = 1e9;
// In seconds, about 115 days.
constexpr double kLongestWait = 1e7;

// For a text of blanks alone the first search finds nothing and `min` removes everything; the
// second then gives npos, and npos + 1 wraps to 0, an empty result.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line, std::string folder)
    : rest_(Trimmed(line)), folder_(std::move(folder)) {}

bool Arguments::NextIsNumber() const { return ParseNumber<double>(Peek()).has_value(); }

std::string Arguments::Word() {
  if (IsEmpty()) throw CommandFailure("an argument is missing");
  std::string word(Peek());
  rest_ = Trimmed(rest_.substr(word.size()));
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number) throw CommandFailure(Format("\"{0}\" is not a number", word));
  if (std::abs(*number) > kLargestNumber) throw CommandFailure(word + " is too large");
  return *number;
}

// Stricter than `Number`: a negative value fails too.
double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0 || seconds > kLongestWait) {
    throw CommandFailure(Format("cannot wait {0} seconds", seconds));
  }
  return seconds;
}

Vec2 Arguments::Point() {
  const auto x = static_cast<float>(Number());
  return {x, static_cast<float>(Number())};
}

bool Arguments::Accept(std::string_view word) {
  if (Peek() != word) return false;
  Word();
  return true;
}

double Arguments::TrailingSeconds() {
  // With a single word no blank is found, and npos + 1 wraps to 0, so that word is the number.
  // From "a b 2.5" it takes 2.5 and leaves "a b".
  const std::size_t start = rest_.find_last_of(kBlanks) + 1;
  const double seconds = Arguments(rest_.substr(start), folder_).Seconds();
  rest_ = Trimmed(rest_.substr(0, start));
  return seconds;
}

std::string Arguments::Text() {
  if (IsEmpty()) throw CommandFailure("an argument is missing");
  return std::string(std::exchange(rest_, {}));
}

// An absolute path in the text replaces the folder, as `path`'s operator / has it.
std::string Arguments::File() { return std::filesystem::path(folder_) / Text(); }

void Arguments::End() const {
  if (!IsEmpty()) throw CommandFailure(Format("unexpected \"{0}\"", rest_));
}

std::string_view Arguments::Peek() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }

}  // namespace tovalin
