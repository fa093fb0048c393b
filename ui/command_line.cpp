#include "command_line.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace morvo {

namespace {

constexpr std::string_view kScaleOption = "--scale";

std::optional<int> zoomValue(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kMaxZoom) return std::nullopt;
  return value;
}

// Qt's own options, which every Qt program takes and QApplication reads;
// they may be written with one dash or two.
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "session",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "display",
                                                                  "name",
                                                                  "visual",
                                                                  "qmljsdebugger"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};

// How many arguments a Qt option at `arg` takes, itself included; 0 when it is none.
std::size_t qtOptionLength(std::string_view arg) {
  if (!arg.starts_with('-') || arg.starts_with("---")) return 0;
  std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
  const bool joined = name.find('=') != std::string_view::npos;
  name = name.substr(0, name.find('='));
  const auto listed = [name](const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (listed(kQtOptionsWithValue)) return joined ? 1 : 2;
  return listed(kQtFlags) && !joined ? 1 : 0;
}

std::string badScale(std::string_view value) {
  return "bad value '" + std::string(value) + "' for --scale: expected a whole number from 1 to " +
         std::to_string(kMaxZoom);
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == kScaleOption || arg.starts_with("--scale=")) {
      const bool separate = arg == kScaleOption;
      if (separate && i + 1 == args.size()) {
        result.error = "--scale needs a value";
        break;
      }
      const std::string_view value = separate ? args[++i] : arg.substr(kScaleOption.size() + 1);
      const std::optional<int> zoom = zoomValue(value);
      if (zoom)
        result.zoom = *zoom;
      else
        result.error = badScale(value);
    } else if (const std::size_t length = qtOptionLength(arg); length > 0) {
      if (i + length > args.size()) {
        result.error = std::string(arg) + " needs a value";
        break;
      }
      i += length - 1;
    } else {
      result.error = "unknown argument '" + std::string(arg) + "'";
    }
  }
  return result;
}

std::string usageText() {
  return "usage: morvo [--scale N] [QT OPTIONS]\n"
         "\n"
         "Othello against the computer: you play the dark discs. Tap a square with a\n"
         "dot to play there; the Game menu starts a new game or lets the computer\n"
         "open, the Level menu sets how far ahead the computer looks.\n"
         "\n"
         "options:\n"
         "  --scale N  draw every pixel of the board N times as large (1 to " +
         std::to_string(kMaxZoom) +
         ");\n"
         "             the default fits the window to the screen\n"
         "  --help     show this text\n"
         "  --version  show the version\n"
         "\n"
         "Qt's standard options are taken as every Qt program takes them, such as\n"
         "-platform NAME (offscreen draws nowhere), -display DISPLAY, -style NAME\n"
         "and -reverse.\n";
}

}  // namespace morvo
