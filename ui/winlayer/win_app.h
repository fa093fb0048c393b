#pragma once

#include <string_view>

namespace morvo {

class CDialog;

// The application object. The program has exactly one, a global object;
// runApplication calls its startApplication once.
class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  static CWinApp* current();

  // Runs the program. Returning false ends it; returning true runs the
  // application's event loop until the last window closes.
  virtual bool startApplication() = 0;

  void setMainWindow(CDialog* dialog) { mainWindow_ = dialog; }
  CDialog* mainWindow() const { return mainWindow_; }

 private:
  CDialog* mainWindow_ = nullptr;
};

// The program's main routine: sets up Qt's application and runs the
// application object. Returns the process's exit code. `platform` is the
// command line's -platform NAME, if any; when the platform cannot start, one
// line on standard error names it (or the X display) and the exit code is 1.
int runApplication(int argc, char** argv, std::string_view platform);

}  // namespace morvo
