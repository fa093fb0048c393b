// morvo: the desktop game.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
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

std::string versionLine() {
  const std::optional<morvo::VersionInfo> info = morvo::loadVersionInfo();
  // Without version information the line reads "morvo ?".
  const QString version = info ? morvo::versionText(info->productVersion) : QString("?");
  return "morvo " + version.toStdString() + '\n';
}

// Prints `text`; the exit status is 1, with the reason, when it cannot be
// written (a full disk, a closed output).
int printed(const std::string& text) {
  std::cout << text << std::flush;
  // Noted before closing. fclose() comes first in the test below, so the stream is closed even
  // after a failed write, and an error that shows only on closing counts too.
  const bool written = static_cast<bool>(std::cout);
  if (std::fclose(stdout) == 0 && written) return 0;
  std::cerr << "morvo: cannot write standard output: " << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const morvo::CommandLine options = morvo::parseCommandLine(args);
  // Errors come before help and version: "--help --bogus" prints the usage to standard error and
  // exits with 2.
  if (!options.error.empty()) {
    std::cerr << "morvo: " << options.error << "\n\n" << morvo::usageText();
    return 2;
  }
  if (options.help) return printed(morvo::usageText());
  if (options.version) return printed(versionLine());
  morvo::setWindowZoom(options.zoom);
  // 0 means that the option was not given, and the search keeps its default.
  if (options.threads) morvo::setSearchThreads(options.threads);
  // Must be set before the dialog is made, since its constructor picks the cell pictures by it.
  morvo::setLookSettings({.motion = options.motion, .highContrast = options.highContrast});
  morvo::nameApplication();
  return morvo::runApplication(argc, argv, options.platform);
}
