/*
 * Turns input lines into records seen from the side to move and hands each to a callback as soon
 * as it is read. The first unusable line ends the run, after the earlier positions have been
 * answered.
 */
#include "position_input.h"

#include <string>

#include "command_input.h"
#include "engine/position_line.h"
#include "engine/position_text.h"

namespace morvo::cli {

bool readMoverFirstPosition(std::string_view line, GameRecord& rec) {
  const std::optional<PositionLine> position = readPositionLine(line, rec);
  if (position && position->darkToMove) exchangeColours(rec);
  return position.has_value();
}

int readPositions(std::istream& in, std::ostream& err, const PositionAnswer& answer) {
  CommandInput input(in);
  std::string line;
  while (input.next(line)) {
    GameRecord rec{};
    if (!readMoverFirstPosition(line, rec)) {
      reportBadLine(err, input.lineNumber(), kNotAPositionLine, line);
      return kBadInput;
    }
    // Checked before any set-up: the candidate list has room for 60 empty squares only.
    countDiscs(rec);
    // Three discs would leave 61 squares empty, one more than the list holds.
    if (rec.moveNumber < 0) {
      reportBadLine(err, input.lineNumber(), "a board with fewer than 4 discs", line);
      return kBadInput;
    }
    answer(rec);
  }
  return input.finish(err);
}

}  // namespace morvo::cli
