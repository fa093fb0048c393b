/*
 * Builds pseudo-random command texts and feeds them to three checks, each of which answers with an
 * empty string when it has nothing to report. The tests differ in seed, word lists and number of
 * rounds, while the mixing of words, noise and boards is shared. Every choice draws from one
 * generator held by the object, so an added or reordered draw changes all the inputs that follow.
 * A round that fails ends its test and prints the input that caused it.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/fuzz/reader_checks.h"

namespace morvo::cli::testing {
namespace {

// Seeded random inputs for the readers, built from their own words mixed with
// arbitrary bytes, overlong lines and cut-off endings: the fuzz targets'
// promises, checked in every test run.
class RandomInput {
 public:
  // Both word lists must hold at least one word, because any() draws an index from 0 to size - 1.
  RandomInput(unsigned seed, std::vector<std::string> commands, std::vector<std::string> arguments)
      : random_(seed), commands_(std::move(commands)), arguments_(std::move(arguments)) {}

  // Gives 0 to 39 ended lines and, half the time, one more without an ending, so the result can
  // also be empty.
  std::string next() {
    std::string input;
    const int lines = pick(40);
    for (int i = 0; i < lines; ++i) input += line() + (pick(8) == 0 ? "\r\n" : "\n");
    if (pick(2) == 0) input += line();  // no final newline
    return input;
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  const std::string& any(const std::vector<std::string>& words) {
    return words[pick(static_cast<int>(words.size()))];
  }

  std::string line() {
    switch (pick(16)) {
      case 0: return noise();
      case 1: return std::string(9000 + pick(200), 'e');
      case 2: return randomBoard();
      case 3: return "# " + noise();
      case 4: return std::to_string(pick(100)) + ' ' + any(commands_);
      default: break;
    }
    std::string text = any(commands_);
    for (int count = pick(3); count > 0; --count)
      text += (pick(4) == 0 ? "\t" : " ") + any(arguments_);
    // The + 1 lets the noise land after the last character too: "play" has insertion points 0 to
    // 4.
    if (pick(6) == 0) text.insert(pick(static_cast<int>(text.size()) + 1), noise());
    return text;
  }

  std::string noise() {
    std::string bytes;
    // One to six bytes of any value, so a zero byte or a line break can fall inside what line()
    // returns as one line.
    for (int count = 1 + pick(6); count > 0; --count) bytes += static_cast<char>(pick(256));
    return bytes;
  }

  std::string randomBoard() {
    std::string board;
    for (int i = 0; i < 64; ++i) board += "XO--"[pick(4)];
    return board;
  }

  std::mt19937 random_;
  std::vector<std::string> commands_;
  std::vector<std::string> arguments_;
};

TEST(RandomInput, GtpRepliesToEverything) {
  // "play" stands three times to be drawn in 3 of 13 picks.
  RandomInput inputs(20261222,
                     {"play", "play", "play", "genmove", "undo", "showboard", "final_score",
                      "clear_board", "boardsize", "komi", "known_command", "morvo-level", "name"},
                     {"b", "w", "black", "WHITE", "8", "amateur", "expert", "d3", "C4", "f5", "e6",
                      "a1", "h8", "c3", "f6", "i9", "pass"});
  for (int i = 0; i < 1000; ++i) {
    const std::string input = inputs.next();
    ASSERT_EQ(fuzz::checkGtp(input), "") << ::testing::PrintToString(input);
  }
}

TEST(RandomInput, SessionEndsCleanly) {
  RandomInput inputs(
      7, {"d3", "C4", "f5", "e6", "a1", "h8", "c3", "f6", "i9", "pass", "new", "swap", "level"},
      {"amateur", "expert", "#"});
  for (int i = 0; i < 1000; ++i) {
    const std::string input = inputs.next();
    ASSERT_EQ(fuzz::checkSession(input), "") << ::testing::PrintToString(input);
  }
}

TEST(RandomInput, BestEndsCleanly) {
  RandomInput inputs(11, {"XXXXXXXX", "OOOOOOOO", "--------", "XO-", "#"}, {"XO", "--"});
  for (int i = 0; i < 300; ++i) {
    const std::string input = inputs.next();
    ASSERT_EQ(fuzz::checkBest(input), "") << ::testing::PrintToString(input);
  }
}

}  // namespace
}  // namespace morvo::cli::testing
