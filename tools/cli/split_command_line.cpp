/*
 * Splits one line into words in a single pass, tracking the open quote and whether a word has
 * begun.
 */
#include "split_command_line.h"

namespace morvo::cli {

std::optional<std::vector<std::string>> splitCommandWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      // A quote begins a word even with nothing in it, so "" gives an empty argument; a'b c'd
      // gives the one word ab cd.
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quote != 0) return std::nullopt;
  if (inWord) words.push_back(word);
  if (words.empty()) return std::nullopt;
  return words;
}

}  // namespace morvo::cli
