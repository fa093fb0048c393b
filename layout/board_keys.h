#pragma once

namespace morvo::layout {

// The keys that move the focus over the board: each arrow one square,
// stopping at the edges; Home and End to the ends of the row.
enum class BoardKey { Up, Down, Left, Right, Home, End };

inline constexpr BoardKey kBoardKeys[] = {BoardKey::Up,    BoardKey::Down, BoardKey::Left,
                                          BoardKey::Right, BoardKey::Home, BoardKey::End};

// The cell the focus goes to from cell `index` (0 to 63, row by row from
// a1) on `key`.
int cellAfterKey(int index, BoardKey key);

}  // namespace morvo::layout
