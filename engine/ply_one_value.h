#pragma once

namespace morvo {

// A legal ply-1 move and its value: own score minus the collapsed best value
// of ply 2. Both forms of the search report them.
struct PlyOneValue {
  int square;
  int value;
};

}  // namespace morvo
