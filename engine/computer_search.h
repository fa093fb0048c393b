#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game_record.h"
#include "ply_one_value.h"

namespace morvo {

// The search the computer plays by, as the game and the front ends reach it:
// the fast form, which chooses exactly as referenceBestMove does, and the
// threads it runs on.

// Chooses the computer's move into rec.chosenSquare, rec.chosenFlipCount and
// rec.chosenFlips, leaving the board as it was; rec.stats counts the search's
// work. With `values`, also every legal ply-1 move's value, in ply-1 order.
void searchComputerMove(GameRecord& rec, std::vector<PlyOneValue>* values = nullptr);

// The most threads the search runs on. The chosen move and every value are
// the same whatever the count.
int maxSearchThreads();

// The threads the search runs on now.
int searchThreads();

// Counts are clamped to 1..maxSearchThreads(); 0 restores the default: one a
// core, at most maxSearchThreads().
void setSearchThreads(int count);

// A thread count as the command lines take it: a whole number from 1 to
// maxSearchThreads(); nullopt for anything else.
std::optional<int> searchThreadsFromText(std::string_view text);

}  // namespace morvo
