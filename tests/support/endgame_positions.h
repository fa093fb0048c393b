#pragma once

#include <string>
#include <vector>

#include "engine/solver/endgame_solver.h"

namespace morvo::test {

// A position of tests/data with the exact value of every legal move.
struct KnownEndgame {
  std::string name;
  SolverBoard board;
  int empties;
  std::vector<SolvedMove> values;
};

// The positions of a file of lines "BOARD SIDE; NAME A2:+38; C7:+36; ...".
std::vector<KnownEndgame> readKnownEndgames(const std::string& path);

}  // namespace morvo::test
