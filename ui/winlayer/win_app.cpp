#include "win_app.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace morvo {

namespace {

CWinApp* theApplication = nullptr;

// What Qt says while it connects to the display, held back: when it cannot
// connect, one line of ours says so in its place; otherwise it is passed on.
struct HeldMessage {
  QtMsgType type;
  const char* file;  // the context's strings are Qt's literals
  int line;
  const char* function;
  const char* category;
  QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;
std::string programName = "morvo";
std::string platformOption;

// The platform Qt is asked for, as it reads it: the command line's, else the
// environment's; empty when Qt chooses.
std::string askedPlatform() {
  return platformOption.empty() ? qgetenv("QT_QPA_PLATFORM").toStdString() : platformOption;
}

// Says why Qt could not start: the X display or another platform. A
// platform may carry options after a colon ("xcb:nograb").
void reportCannotStart() {
  const std::string platform = askedPlatform();
  if (!platform.empty() && platform.substr(0, platform.find(':')) != "xcb") {
    std::fprintf(stderr,
                 "%s: cannot start the platform '%s'; choose another with -platform NAME, or use "
                 "-platform offscreen\n",
                 programName.c_str(), platform.c_str());
    return;
  }
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray named =
      display.isEmpty() ? QByteArray("(DISPLAY is not set)") : "'" + display + "'";
  std::fprintf(stderr, "%s: cannot open the display %s; set DISPLAY or use -platform offscreen\n",
               programName.c_str(), named.constData());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
    return;
  }
  reportCannotStart();
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

CWinApp::CWinApp() { theApplication = this; }

CWinApp::~CWinApp() {
  if (theApplication == this) theApplication = nullptr;
}

CWinApp* CWinApp::current() { return theApplication; }

int runApplication(int argc, char** argv, std::string_view platform) {
  platformOption = platform;
  if (argc > 0) programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  passOn = qInstallMessageHandler(holdMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(passOn);
  for (const HeldMessage& m : heldMessages) {
    qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  }
  heldMessages.clear();
  CWinApp* app = CWinApp::current();
  if (app == nullptr || !app->startApplication()) return 0;
  return QApplication::exec();
}

}  // namespace morvo
