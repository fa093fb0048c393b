#pragma once

#include "winlayer/win_app.h"

namespace morvo {

// The game's application object: runs the main dialog modally, and the
// program ends when it closes.
class COthelloApp : public CWinApp {
 public:
  bool startApplication() override;
};

// Names the application as the desktop knows it: its window class on X11
// (which the desktop entry's StartupWMClass gives) and, on Wayland, the
// desktop entry itself. Called before runApplication.
void nameApplication();

}  // namespace morvo
