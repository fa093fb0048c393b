#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvo {

// What the command line of the game asks for.
struct CommandLine {
  bool help = false;
  bool version = false;
  int zoom = 0;               // 0: fit the window to the screen
  int threads = 0;            // the computer's search threads; 0: the search's default
  bool motion = true;         // the computer's reply paced and marked; --motion off stills it
  bool highContrast = false;  // --contrast high
  std::string platform;       // the last -platform NAME, which Qt takes; empty without one
  std::string error;          // set when an argument is wrong; names it
};

inline constexpr int kMaxZoom = 10;

// Reads the arguments after the program name: --help, --version,
// --scale N (or --scale=N) with N from 1 to kMaxZoom and --threads N (or
// --threads=N) with N from 1 to maxSearchThreads(), --motion on|off and
// --contrast normal|high (each also as OPTION=VALUE). Qt's standard options
// (-platform NAME, -reverse, ...) are passed over, for QApplication to read;
// the platform is noted as well.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The text that --help prints.
std::string usageText();

}  // namespace morvo
