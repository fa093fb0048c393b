#pragma once

#include <optional>
#include <string_view>

namespace morvo {

// A playing level is nothing but eleven move-number gates. Ply k is the
// deepest ply of the search while moveNumber <= the gate of ply k; the same
// gates decide which plies are scored with the static evaluation.
struct LevelGates {
  int ply5LastMove;
  int ply6LastMove;
  int ply7LastMove;
  int ply8LastMove;
  int ply9LastMove;
  int ply10LastMove;
  int ply11LastMove;
  int ply12LastMove;
  int midgameLastMove;  // also the deepest-ply gate of ply 13
  int ply14LastMove;
  int ply15LastMove;

  bool operator==(const LevelGates&) const = default;
};

enum class Level { Amateur, Expert, Master, GrandMaster };

inline constexpr Level kAllLevels[] = {Level::Amateur, Level::Expert, Level::Master,
                                       Level::GrandMaster};

LevelGates levelGates(Level level);

// The name the level label shows: "Amateur", "Expert", "Master", "Grand Master".
std::string_view levelName(Level level);

// The command-line spelling: "amateur", "expert", "master", "grandmaster".
std::string_view levelKeyword(Level level);
std::optional<Level> levelFromKeyword(std::string_view keyword);

// Ply `ply` (1 to 16) of a search at `moveNumber` answers no moves: plies 1
// to 4 never, ply 16 always, the others while moveNumber <= their gate.
bool isDeepestPly(const LevelGates& gates, int moveNumber, int ply);

// Moves of `ply` are scored with the static evaluation (plies 4 to 11 only).
bool plyUsesEvaluation(const LevelGates& gates, int moveNumber, int ply);

}  // namespace morvo
