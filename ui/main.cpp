// morvo: the desktop game.

#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "engine/computer_search.h"
#include "look_settings.h"
#include "othello_app.h"
#include "winlayer/resources.h"
#include "winlayer/window_zoom.h"

namespace {

morvo::COthelloApp theApp;

void printVersion() {
  const std::optional<morvo::VersionInfo> info = morvo::loadVersionInfo();
  const QString version = info ? morvo::versionText(info->productVersion) : QString("?");
  std::cout << "morvo " << version.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const morvo::CommandLine options = morvo::parseCommandLine(args);
  if (!options.error.empty()) {
    std::cerr << "morvo: " << options.error << "\n\n" << morvo::usageText();
    return 2;
  }
  if (options.help) {
    std::cout << morvo::usageText();
    return 0;
  }
  if (options.version) {
    printVersion();
    return 0;
  }
  morvo::setWindowZoom(options.zoom);
  if (options.threads) morvo::setSearchThreads(options.threads);
  morvo::setLookSettings({.motion = options.motion, .highContrast = options.highContrast});
  morvo::nameApplication();
  return morvo::runApplication(argc, argv, options.platform);
}
