#pragma once

namespace morvo {

// How the window presents the game, as the command line chose; by default
// (and in every window made without it) today's still pictures.
struct LookSettings {
  bool motion = false;        // the computer's reply paced and marked (BoardMotion)
  bool highContrast = false;  // the cells drawn by highContrastCell, not the bitmaps
};

void setLookSettings(const LookSettings& settings);
const LookSettings& lookSettings();

}  // namespace morvo
