/*
 * Turns the program's arguments into a CommandLine and builds the help text. parseCommandLine()
 * walks the arguments once: optionValue() matches one of the game's own options and may step the
 * walk's index onto a separate value, while qtOptionLength() tells how many arguments of Qt's to
 * pass over. The first wrong argument puts a message into the result's error and ends the walk, so
 * the other fields then hold only what came before it. Nothing is printed or applied here; main()
 * does both.
 */
#include "command_line.h"

#include <algorithm>
#include <array>

#include "engine/computer_search.h"
#include "engine/whole_number.h"

namespace morvo {

namespace {

constexpr std::string_view kScaleOption = "--scale";
constexpr std::string_view kThreadsOption = "--threads";
constexpr std::string_view kMotionOption = "--motion";
constexpr std::string_view kContrastOption = "--contrast";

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
  // Three dashes would otherwise pass as two dashes and a name that begins with one. An argument
  // without a dash, the empty one included, is no option.
  if (!arg.starts_with('-') || arg.starts_with("---")) return 0;
  std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
  const bool joined = name.find('=') != std::string_view::npos;
  // Without a '=' find() gives npos and the whole name stays; "-style=fusion" is cut to "style".
  name = name.substr(0, name.find('='));
  const auto listed = [name](const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // "-style fusion" counts 2, the option and its value; "-style=fusion" counts 1, as the value is
  // in the same argument.
  if (listed(kQtOptionsWithValue)) return joined ? 1 : 2;
  // A flag takes no value, so "-reverse" counts 1 but "-reverse=1" counts 0 and ends up as an
  // unknown argument.
  return listed(kQtFlags) && !joined ? 1 : 0;
}

// Qt takes the platform from "-platform NAME" (or "--platform NAME") only,
// not from "-platform=NAME".
bool namesThePlatform(std::string_view arg) { return arg == "-platform" || arg == "--platform"; }

// The lower limit is fixed at 1 in the text, which suits both numeric options. The value 12 for
// --scale with a largest of 10 reads "bad value '12' for --scale: expected a whole number from 1
// to 10".
std::string badValue(std::string_view option, std::string_view value, int largest) {
  return "bad value '" + std::string(value) + "' for " + std::string(option) +
         ": expected a whole number from 1 to " + std::to_string(largest);
}

// Whether `value` of a two-way `option` is `yes` (rather than `no`);
// nullopt, with `error` set, when it is neither.
std::optional<bool> choiceValue(std::string_view option, std::string_view value,
                                std::string_view yes, std::string_view no, std::string& error) {
  // The match is exact and minds the case: "On" is neither "on" nor "off".
  if (value == yes) return true;
  if (value == no) return false;
  error = "bad value '" + std::string(value) + "' for " + std::string(option) + ": expected " +
          std::string(yes) + " or " + std::string(no);
  return std::nullopt;
}

// The value of `option` at args[i], given as "OPTION VALUE" or "OPTION=VALUE",
// advancing i past a separate value; nullopt when `arg` is another argument.
// An option without its value sets `error`.
std::optional<std::string_view> optionValue(std::string_view option,
                                            std::span<const std::string_view> args, std::size_t& i,
                                            std::string& error) {
  const std::string_view arg = args[i];
  if (arg == option) {
    // The option is the last argument, so there is no args[i + 1] to read.
    if (i + 1 == args.size()) {
      error = std::string(option) + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like: in "--scale --motion" the
    // value is "--motion", and the caller has to refuse it.
    return args[++i];
  }
  // The size is tested first so that arg[option.size()] exists, and the '=' keeps a longer word
  // such as "--scaled" from matching. For "--scale=3" the '=' is at index 7 and the value starts
  // at 8; "--scale=" gives an empty value, not nullopt.
  if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=')
    return arg.substr(option.size() + 1);
  return std::nullopt;
}

}  // namespace

// Later options override earlier ones of the same name. The result owns its strings, so it does
// not depend on the storage behind `args`.
CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // The walk goes on after --help and --version, so a wrong argument behind them is still
      // found.
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (const auto scale = optionValue(kScaleOption, args, i, result.error); scale) {
      // The range starts at 1, so the 0 that means "fit to the screen" comes only from leaving the
      // option out.
      const std::optional<int> zoom = wholeNumberFromText(*scale, 1, kMaxZoom);
      if (zoom)
        result.zoom = *zoom;
      else
        result.error = badValue(kScaleOption, *scale, kMaxZoom);
    } else if (const auto threads = optionValue(kThreadsOption, args, i, result.error); threads) {
      const std::optional<int> count = searchThreadsFromText(*threads);
      if (count)
        result.threads = *count;
      else
        result.error = badValue(kThreadsOption, *threads, maxSearchThreads());
    } else if (const auto motion = optionValue(kMotionOption, args, i, result.error); motion) {
      // On a bad value choiceValue() has set the error, which ends the loop; value_or() then just
      // leaves the field as it was.
      result.motion =
          choiceValue(kMotionOption, *motion, "on", "off", result.error).value_or(result.motion);
    } else if (const auto contrast = optionValue(kContrastOption, args, i, result.error);
               contrast) {
      result.highContrast = choiceValue(kContrastOption, *contrast, "high", "normal", result.error)
                                .value_or(result.highContrast);
    } else if (!result.error.empty()) {
      // One of the optionValue() calls above found its option without a value. Without this stop
      // the option would fall through to the last branch, and "unknown argument" would replace the
      // "needs a value" message.
      break;
    } else if (const std::size_t length = qtOptionLength(arg); length > 0) {
      // With 3 arguments and "-platform" at index 2, 2 + 2 is more than 3: its value is absent.
      // The check must come before args[i + 1] is read below.
      if (i + length > args.size()) {
        result.error = std::string(arg) + " needs a value";
        break;
      }
      if (namesThePlatform(arg)) result.platform = args[i + 1];
      // The loop's own ++i steps over the last of them: an option of length 2 at index 3 moves i
      // to 4 here, and the next round starts at 5.
      i += length - 1;
    } else {
      result.error = "unknown argument '" + std::string(arg) + "'";
    }
  }
  return result;
}

// The limits are put in from kMaxZoom and maxSearchThreads(), which the messages for bad values
// use too, so a change of either limit reaches both texts.
std::string usageText() {
  return "usage: morvo [--scale N] [--threads N] [--motion on|off] [--contrast normal|high]\n"
         "             [QT OPTIONS]\n"
         "\n"
         "Othello against the computer: you play the dark discs. Tap a square with a\n"
         "dot to play there; the Game menu starts a new game or lets the computer\n"
         "open, the Level menu sets how far ahead the computer looks.\n"
         "\n"
         "options:\n"
         "  --scale N    open with every pixel of the board drawn N times as large\n"
         "               (1 to " +
         std::to_string(kMaxZoom) +
         "); the default fits the window to the screen\n"
         "  --threads N  let the computer search on N threads (1 to " +
         std::to_string(maxSearchThreads()) +
         "); the default\n"
         "               is one a core, at most " +
         std::to_string(maxSearchThreads()) +
         "; the moves are the same\n"
         "  --motion on|off\n"
         "               on (the default): after your move the board shows it for a\n"
         "               moment, then the computer's reply with its new and turned\n"
         "               discs marked; off: the board shows the reply at once\n"
         "  --contrast normal|high\n"
         "               high: discs and dots drawn to stand out, outlined, on grey\n"
         "               cells; normal (the default): the usual pictures\n"
         "  --help       show this text\n"
         "  --version    show the version\n"
         "\n"
         "Qt's standard options are taken as every Qt program takes them, such as\n"
         "-platform NAME (offscreen draws nowhere), -display DISPLAY, -style NAME\n"
         "and -reverse.\n";
}

}  // namespace morvo
