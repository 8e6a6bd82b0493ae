/*
 * Turns lines of text into commands and their answers. `RunScript` reads a file and passes its
 * lines to `Execute`, which looks up the command and converts a `CommandFailure` into an answer.
 * An `include` command calls back into `RunScript`, so the depth counter and the `finished` mark
 * are shared by the nested scripts.
 */
#include "playtest/Driver.h"

#include <filesystem>

#include "base/Format.h"
#include "base/Parse.h"
#include "desktop/storage/Disk.h"
#include "playtest/Commands.h"
#include "playtest/HeadlessGame.h"

namespace tovalin {
namespace {

// Nesting is only counted, not compared by name: sixteen scripts may be open at once, and a
// seventeenth is refused even if none repeats.
constexpr int kDeepestInclude = 16;

}  // namespace

std::string Driver::Answer::ToLine() const {
  Json::Object line = {{"ok", {!error}}};
  if (error) line.push_back({"error", {*error}});
  line.insert(line.end(), fields.begin(), fields.end());
  return Json{line}.Dump();
}

std::optional<Driver::Answer> Driver::Execute(std::string_view line, const std::string& folder) {
  Arguments arguments(line, folder);
  if (arguments.IsEmpty()) return std::nullopt;
  const std::string name = arguments.Word();
  if (name.starts_with('#')) return std::nullopt;

  const Command* command = FindCommand(name);
  if (!command) return Answer{.error = Format("unknown command \"{0}\"", name)};
  if (game.HasQuit() && !command->worksAfterQuit) return Answer{.error = "the game has quit"};
  try {
    return Answer{.fields = command->run(*this, arguments)};
  } catch (const CommandFailure& failure) {
    return Answer{.error = failure.what()};
  }
}

std::optional<std::string> Driver::RunScript(const std::string& file,
                                             const std::function<void(const Answer&)>& onAnswer) {
  const std::optional<std::string> script = Disk::Read(file);
  if (!script) return "cannot read the script " + file;
  if (scriptDepth_ == kDeepestInclude) return file + " includes itself";

  ++scriptDepth_;
  // Paths inside a script are relative to that script's own folder, not to the one that included
  // it.
  const std::string folder = std::filesystem::path(file).parent_path();
  const std::vector<std::string_view> lines = Split(*script, '\n');
  std::optional<std::string> failure;
  for (std::size_t i = 0; i < lines.size() && !finished && !failure; ++i) {
    const std::optional<Answer> answer = Execute(lines[i], folder);
    if (answer && onAnswer) onAnswer(*answer);
    if (answer && answer->error) failure = Format("{0}:{1}: {2}", file, i + 1, *answer->error);
  }
  --scriptDepth_;
  return failure;
}

}  // namespace tovalin
