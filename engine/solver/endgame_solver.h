#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace morvo {

// The exact endgame solver: from any position, the final disc difference of
// perfect play for the side to move, the empty squares of a finished game
// counted to its winner. Every value is exact; the thread count and the
// table's size change only the time taken.

// The discs of the side to move and of the other side, bit (row - 1) * 8 +
// (col - 1) for each square.
struct SolverBoard {
  std::uint64_t mover;
  std::uint64_t opponent;
};

// The square of a pass in SolvedMove and SolveProgress.
inline constexpr int kPassSquare = 0;

// A move of the side to move (a mailbox square index, or kPassSquare) and
// the final disc difference for that side after it, with perfect play.
struct SolvedMove {
  int square;
  int value;
  friend bool operator==(const SolvedMove&, const SolvedMove&) = default;
};

enum class SolveOutcome {
  Solved,   // `moves` holds the best move (or every move), best first
  Over,     // neither side can move: `value` is the result, `moves` is empty
  Stopped,  // the stop flag was raised; nothing found is reported
};

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Solved;
  int value = 0;
  std::vector<SolvedMove> moves;
  std::uint64_t nodes = 0;
};

// Where a long solve stands: the empties of the position, the root move
// being searched, and the best move and value found so far (when haveBest).
struct SolveProgress {
  int empties;
  int searching;
  bool haveBest;
  int bestSquare;
  int bestValue;
};

inline constexpr std::size_t kDefaultSolverTableMegabytes = 64;
inline constexpr std::size_t kMostSolverTableMegabytes = 65536;

struct SolverSettings {
  int threads = 1;
  std::size_t tableMegabytes = kDefaultSolverTableMegabytes;
  // Raised by another thread (or a signal handler) to end the solve early.
  const std::atomic<bool>* stop = nullptr;
  // Called from the searching threads, one at a time.
  std::function<void(const SolveProgress&)> progress;
};

class SolverTable;

// A solver keeps its table from one solve to the next; the table is
// allocated at the first solve, and its pages only as they are used.
class EndgameSolver {
 public:
  explicit EndgameSolver(SolverSettings settings);
  ~EndgameSolver();
  EndgameSolver(const EndgameSolver&) = delete;
  EndgameSolver& operator=(const EndgameSolver&) = delete;

  // The best move with its value; with `everyMove`, every legal move's
  // value, best first, equal values in the order the solver tries them.
  // With no legal move but one for the opponent, the one move is a pass.
  SolveResult solve(SolverBoard board, bool everyMove);

 private:
  SolverSettings settings_;
  std::unique_ptr<SolverTable> table_;
};

}  // namespace morvo
