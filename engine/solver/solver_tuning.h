#pragma once

#include <array>

// Where the solver's node kinds change over, by the empty squares left. Each
// trades work between the kinds; none changes a value.
namespace morvo::solver_tuning {

// From here down, the empties are tried in place, with no move list.
inline constexpr int kFewEmpties = 4;
// From here up, nodes sort their moves fastest first; below, moves are
// tried in the order of the regions' parity.
inline constexpr int kSortedEmpties = 6;
// From here up, nodes also use the table and try the stability cutoff.
inline constexpr int kTableEmpties = 7;
// From here up, a node looks in the table for a reply already known to
// refute one of its moves before it searches any.
inline constexpr int kTranspositionCutoffEmpties = 10;
// From here up, moves are ordered by a shallow search of the order's
// evaluation, one ply deep, and a ply deeper from each of the empties of
// kDeeperShallowOrderEmpties up.
inline constexpr int kShallowOrderEmpties = 12;
inline constexpr std::array<int, 3> kDeeperShallowOrderEmpties = {15, 18, 21};
// From here up, once its first two moves are searched, a node shares its
// other moves with the threads that wait for work.
inline constexpr int kSplitEmpties = 14;
// How often (in nodes at the table's empties) the stop flag is read.
inline constexpr unsigned kStopCheckInterval = 1024;

}  // namespace morvo::solver_tuning
