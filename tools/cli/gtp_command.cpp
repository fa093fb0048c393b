/*
 * Serves the computer player over GTP: runGtp turns the options into a level, builds the engine
 * and hands it to serveGtp, which answers line by line until quit, the end of the input or a
 * failed output. The thread count is not part of the returned level; it is set for the search
 * while the options are parsed.
 */
#include "gtp_command.h"

#include <string>

#include "command_input.h"
#include "engine/computer_search.h"
#include "level_option.h"
#include "line_reader.h"
#include "threads_option.h"

namespace morvo::cli {

namespace {

std::optional<Level> parseOptions(std::span<const std::string_view> args, std::ostream& err) {
  Level level = Level::Amateur;
  // Having no step of its own, the loop relies on the option readers to move index past the option
  // and its value.
  for (std::size_t index = 0; index < args.size();) {
    if (args[index] == "--threads") {
      const std::optional<int> threads = readThreadsOption(args, index, "gtp", err);
      if (!threads) return std::nullopt;
      setSearchThreads(*threads);
      continue;
    }
    if (args[index] != "--level") {
      err << "morvo-cli gtp: unknown option '" << args[index] << "'\n";
      return std::nullopt;
    }
    const std::optional<Level> chosen = readLevelOption(args, index, "gtp", err);
    if (!chosen) return std::nullopt;
    level = *chosen;
  }
  return level;
}

}  // namespace

int runGtp(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  const std::optional<Level> level = parseOptions(args, err);
  if (!level) return kBadInput;
  GtpEngine engine(*level);
  serveGtp(engine, in, out);
  return 0;
}

void serveGtp(GtpEngine& engine, std::istream& in, std::ostream& out) {
  LineReader lines(in);
  std::string line;
  // A controller that reads no more replies gets none: the engine stops.
  while (!engine.quitRequested() && out) {
    const LineRead read = lines.next(line);
    if (read == LineRead::End) break;
    // A line without a command yields an empty string, so nothing is written for it.
    out << (read == LineRead::TooLong ? formatGtpReply("", false, "command too long")
                                      : engine.executeLine(line))
        << std::flush;
  }
}

}  // namespace morvo::cli
