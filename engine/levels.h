#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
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

// Everything that makes a level, in one row: its command word (the command
// line's and the page's spelling), the English of the name the level label
// shows, and its gates.
struct LevelDescriptor {
  Level level;
  std::string_view keyword;
  const char* name;
  LevelGates gates;
};

// A gate of 70 is beyond any move number: that ply stays the deepest.
inline constexpr LevelDescriptor kLevels[] = {
    {Level::Amateur, "amateur", "Amateur", {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}},
    {Level::Expert, "expert", "Expert", {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70}},
    {Level::Master, "master", "Master", {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70}},
    {Level::GrandMaster, "grandmaster", "Grand Master", {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44}},
};

// Every start is a game at the first level.
inline constexpr Level kStartLevel = kLevels[0].level;

// The levels in the order of kLevels, which is the order of Level.
inline constexpr std::array<Level, std::size(kLevels)> kAllLevels = [] {
  std::array<Level, std::size(kLevels)> levels{};
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = kLevels[i].level;
  return levels;
}();

const LevelDescriptor& levelDescriptor(Level level);
LevelGates levelGates(Level level);

// The name the level label shows, in English: "Amateur" ... "Grand Master".
std::string_view levelName(Level level);

// The command word: "amateur", "expert", "master", "grandmaster".
std::string_view levelKeyword(Level level);
std::optional<Level> levelFromKeyword(std::string_view keyword);

// The keywords in order, for messages that list them: joined by `joint`,
// the last one by `lastJoint` (such as ", " and " or ").
std::string levelKeywordList(std::string_view joint, std::string_view lastJoint);

// Ply `ply` (1 to 16) of a search at `moveNumber` answers no moves: plies 1
// to 4 never, ply 16 always, the others while moveNumber <= their gate.
bool isDeepestPly(const LevelGates& gates, int moveNumber, int ply);

// Moves of `ply` are scored with the static evaluation (plies 4 to 11 only).
bool plyUsesEvaluation(const LevelGates& gates, int moveNumber, int ply);

}  // namespace morvo
