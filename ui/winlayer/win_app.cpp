#include "win_app.h"

#include <QApplication>

namespace morvo {

namespace {

CWinApp* theApplication = nullptr;

}  // namespace

CWinApp::CWinApp() { theApplication = this; }

CWinApp::~CWinApp() {
  if (theApplication == this) theApplication = nullptr;
}

CWinApp* CWinApp::current() { return theApplication; }

int runApplication(int argc, char** argv) {
  QApplication application(argc, argv);
  CWinApp* app = CWinApp::current();
  if (app == nullptr || !app->startApplication()) return 0;
  return QApplication::exec();
}

}  // namespace morvo
