#pragma once

#include "winlayer/win_app.h"

namespace morvo {

// The game's application object: runs the main dialog modally, and the
// program ends when it closes.
class COthelloApp : public CWinApp {
 public:
  bool startApplication() override;
};

}  // namespace morvo
