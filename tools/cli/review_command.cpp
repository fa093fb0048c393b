/*
 * Reads one game as text from a file or standard input, reviews it and prints the result as an
 * aligned table. The options come first, then the text with a limit on its size, then parsing, and
 * only a game that parses is reviewed. Failures in these steps are reported on the error stream
 * and give kBadInput, with nothing written to the output.
 */
#include "review_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "command_input.h"
#include "engine/computer_search.h"
#include "engine/game_text.h"
#include "engine/review/game_review.h"
#include "engine/review/review_table.h"
#include "threads_option.h"

namespace morvo::cli {

namespace {

struct ReviewOptions {
  // Empty means standard input, which is also how "-" is taken.
  std::optional<std::string> file;
  std::optional<int> threads;
};

std::optional<ReviewOptions> parseOptions(std::span<const std::string_view> args,
                                          std::ostream& err) {
  ReviewOptions options;
  for (std::size_t index = 0; index < args.size(); ++index) {
    const std::string_view arg = args[index];
    if (arg == "--threads") {
      options.threads = readThreadsOption(args, index, "review", err);
      if (!options.threads) return std::nullopt;
      // readThreadsOption leaves the index after the value and the loop adds one more. With
      // "--threads 4 game.txt" it goes from 0 to 2, back to 1, and the loop brings it to 2, the
      // file.
      --index;
    } else if (arg.starts_with("-") && arg != "-") {
      err << "morvo-cli review: unknown option '" << printable(arg) << "'\n";
      return std::nullopt;
    } else if (options.file) {
      err << "morvo-cli review: a second FILE '" << printable(arg) << "' (one game only)\n";
      return std::nullopt;
    } else if (arg != "-") {
      options.file = std::string(arg);
    }
  }
  return options;
}

// The text of the input, or nullopt with the reason reported.
std::optional<std::string> readText(std::istream& in, const std::string& name, std::ostream& err) {
  // One byte more than the limit is asked for, so that a text of exactly the limit can be told
  // from a longer one without reading the rest.
  std::string text(kMaxGameTextLength + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter input makes read set the stream's fail bit, which is expected here; gcount tells how
  // much arrived.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxGameTextLength) {
    err << "morvo-cli review: " << name << ": longer than " << kMaxGameTextLength
        << " bytes, which no game is\n";
    return std::nullopt;
  }
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Removed after the length check, so the mark's three bytes count towards the limit.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> readInput(const ReviewOptions& options, std::istream& in,
                                     std::ostream& err) {
  if (!options.file) return readText(in, "standard input", err);
  std::ifstream file(*options.file, std::ios::binary);
  if (!file) {
    // errno is read for the reason the open failed, so nothing that could change it belongs
    // between the open and this message.
    err << "morvo-cli review: " << printable(*options.file) << ": cannot read ("
        << std::strerror(errno) << ")\n";
    return std::nullopt;
  }
  return readText(file, printable(*options.file), err);
}

void printTable(const GameReview& review, std::ostream& out) {
  const std::array<std::string, kReviewColumnCount> headings = reviewHeadings();
  const std::vector<ReviewRow> rows = reviewRows(review);
  // Every row must be known before the first line is printed, as each column is as wide as its
  // longest cell or heading, measured in bytes.
  std::array<std::size_t, kReviewColumnCount> widths{};
  for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
    widths[column] = headings[column].size();
    for (const ReviewRow& row : rows)
      widths[column] = std::max(widths[column], row.cells[column].size());
  }
  auto printLine = [&](const std::array<std::string, kReviewColumnCount>& cells) {
    std::string line;
    for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
      // The width is never below the cell's size, so the subtraction cannot wrap. A cell of 3 in a
      // column of 5 gets 4 spaces, two of them the gap between columns.
      line += cells[column] + std::string(widths[column] - cells[column].size() + 2, ' ');
    }
    // Drops the padding after the last filled cell; a line of spaces alone becomes empty, as npos
    // + 1 is 0.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  };
  printLine(headings);
  for (const ReviewRow& row : rows) printLine(row.cells);
}

}  // namespace

int runReview(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
              std::ostream& err) {
  const std::optional<ReviewOptions> options = parseOptions(args, err);
  if (!options) return kBadInput;
  // Set before reviewGame runs, so that the review's searches use it.
  if (options->threads) setSearchThreads(*options->threads);
  const std::optional<std::string> text = readInput(*options, in, err);
  if (!text) return kBadInput;
  const GameTextRead read = readGameText(*text);
  if (!read.game) {
    err << "morvo-cli review: " << (options->file ? printable(*options->file) : "standard input")
        << ": " << read.error << '\n';
    return kBadInput;
  }
  printTable(reviewGame(*read.game), out);
  out.flush();
  return 0;
}

}  // namespace morvo::cli
