#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/fast/table_memory.h"

namespace morvo {

// What the table knows of a position: bounds on its exact value and the move
// that last decided it (a bit, or kNoTableMove).
struct TableBounds {
  int lower;
  int upper;
  int move;
};

inline constexpr int kNoTableMove = 64;

// The transposition table all of a solve's threads share. An entry holds
// both sides' discs whole, so a position is never taken for another; a
// striped spin lock keeps each read and write of an entry whole. A position
// has a pair of slots.
class SolverTable {
 public:
  explicit SolverTable(std::size_t megabytes);
  SolverTable(const SolverTable&) = delete;
  SolverTable& operator=(const SolverTable&) = delete;

  bool find(std::uint64_t mover, std::uint64_t opponent, TableBounds& bounds) const;
  void store(std::uint64_t mover, std::uint64_t opponent, int empties, const TableBounds& bounds);

 private:
  struct Entry {
    std::uint64_t mover;
    std::uint64_t opponent;
    std::int8_t lower;
    std::int8_t upper;
    std::uint8_t move;
    std::uint8_t empties;
  };
  static constexpr std::size_t kStripes = 4096;

  static std::size_t slotsIn(std::size_t megabytes);
  std::size_t slotOf(std::uint64_t mover, std::uint64_t opponent) const;
  void lock(std::size_t slot) const;
  void unlock(std::size_t slot) const;

  std::size_t mask_;
  TableMemory memory_;
  Entry* entries_;
  std::unique_ptr<std::atomic_flag[]> locks_;
};

}  // namespace morvo
