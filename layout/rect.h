#pragma once

namespace morvo::layout {

struct Size {
  int width;
  int height;

  bool operator==(const Size&) const = default;
};

// A rectangle from its top left corner: in pixels of a dialog's client area,
// or in dialog units.
struct Rect {
  int x;
  int y;
  int width;
  int height;

  bool operator==(const Rect&) const = default;
};

}  // namespace morvo::layout
