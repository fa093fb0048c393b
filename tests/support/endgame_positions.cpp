/*
 * Reads solved endgames, one per line, into bitboards with their move values. Fixed columns hold
 * the board and the side to move; the words after the first semicolon are the name and the moves.
 */
#include "endgame_positions.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/constants.h"

namespace morvo::test {

namespace {

SolverBoard boardOf(const std::string& cells, char side) {
  SolverBoard board{0, 0};
  for (int cell = 0; cell < 64; ++cell) {
    const std::uint64_t bit = std::uint64_t{1} << cell;
    if (cells[cell] == side) board.mover |= bit;
    if (cells[cell] != side && cells[cell] != '-') board.opponent |= bit;
  }
  return board;
}

SolvedMove moveOf(const std::string& word) {
  const int col = word.at(0) - 'A' + 1;
  const int row = word.at(1) - '0';
  // For "C7:+36;" this gives row 7, column 3; stoi starts after the colon and stops at the
  // semicolon, giving 36.
  return {squareIndex(row, col), std::stoi(word.substr(3))};
}

}  // namespace

std::vector<KnownEndgame> readKnownEndgames(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<KnownEndgame> positions;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line.substr(line.find(';') + 1));
    KnownEndgame position{"", boardOf(line.substr(0, 64), line.at(65)), 0, {}};
    words >> position.name;
    // Only the board's 64 characters are counted, since a negative value also contains '-'.
    position.empties = static_cast<int>(std::count(line.begin(), line.begin() + 64, '-'));
    for (std::string word; words >> word;) position.values.push_back(moveOf(word));
    positions.push_back(position);
  }
  return positions;
}

}  // namespace morvo::test
