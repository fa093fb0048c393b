// The exact endgame solver as a user meets it: each position of a file
// solved by morvo-cli solve in a fresh process, with per position the
// empties, the time, the nodes, the nodes per second (and per thread) and
// whether the value agrees with the one the file gives.
//
//   morvo-bench-solve [--threads N] [--cli PATH] FILE
//
// FILE holds position lines whose comment gives the best value first, as
// tests/data/ffo_endgames.txt does ("...-- X; #40 A2:+38; C7:+36; ...").

#include <array>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Runs a command-line solver over a file of endgames and checks its answers. Each usable line is
// parsed into a Known, piped to a new solver process, and compared with the Solved read back; one
// loop does this, one position at a time, printing a row and adding to the totals. The exit status
// is 0 when all values agree, 1 for a mismatch or a failed solve, and 2 for bad usage or an
// unreadable file.
struct Known {
  std::string name;
  std::string line;
  int empties;
  int value;
};

// Takes the first ';' as the start of the comment and the first ':' after it as the mark before
// the best value. From "; #40 A2:+38; C7:+36" come the name #40 and the value 38, since stoi
// accepts the sign and stops at the next ';'.
std::optional<Known> knownOf(const std::string& line) {
  const std::size_t comment = line.find(';');
  const std::size_t colon = line.find(':', comment);
  if (line.size() < 64 || comment == std::string::npos || colon == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream words(line.substr(comment + 1));
  std::string name;
  words >> name;
  int empties = 0;
  // The size test above keeps these 64 reads in range.
  for (int i = 0; i < 64; ++i) empties += line[i] == '-';
  return Known{name, line, empties, std::stoi(line.substr(colon + 1))};
}

struct Solved {
  std::string move;
  int value = 0;
  unsigned long long nodes = 0;
  unsigned long long micros = 0;
};

std::optional<Solved> solveInFreshProcess(const std::string& cli, const std::string& line,
                                          int threads) {
  const std::string command = "printf '%s\\n' '" + line + "' | " + cli + " solve --stats" +
                              (threads > 0 ? " --threads " + std::to_string(threads) : "");
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::array<char, 512> buffer{};
  std::string out;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
  // Output of a process that ended with a non-zero status is dropped, however complete it looks.
  if (pclose(pipe) != 0) return std::nullopt;
  std::istringstream words(out);
  Solved solved;
  std::string value;
  // The fifth word must be present for the read to succeed, but its number goes unused: run works
  // out the rate from nodes and micros.
  unsigned long long perSecond = 0;
  if (!(words >> solved.move >> value >> solved.nodes >> solved.micros >> perSecond)) {
    return std::nullopt;
  }
  solved.value = std::stoi(value);
  return solved;
}

int run(const std::string& cli, const std::string& file, int threads) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "morvo-bench-solve: cannot read " << file << '\n';
    return 2;
  }
  // Used only for the per-thread columns; without a given count, the solver is started with no
  // --threads option.
  const int shownThreads =
      threads > 0 ? threads : static_cast<int>(std::min(8u, std::thread::hardware_concurrency()));
  std::cout << "position  empties  move  value  agrees      time s          nodes      nodes/s"
               "  nodes/s/thread\n";
  double totalSeconds = 0;
  unsigned long long totalNodes = 0;
  int disagreeing = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::optional<Known> known = knownOf(line);
    if (!known) continue;
    const std::optional<Solved> solved = solveInFreshProcess(cli, known->line, threads);
    // A failed solve ends the run before the total row, while a wrong value is only counted and
    // the rest still run.
    if (!solved) {
      std::cerr << "morvo-bench-solve: " << known->name << ": the solve failed\n";
      return 1;
    }
    const double seconds = static_cast<double>(solved->micros) / 1e6;
    // 2,000,000 nodes in 500,000 microseconds make 4,000,000 a second, shown as 500,000 per thread
    // on 8 threads.
    const double perSecond = seconds > 0 ? static_cast<double>(solved->nodes) / seconds : 0;
    const bool agrees = solved->value == known->value;
    disagreeing += agrees ? 0 : 1;
    totalSeconds += seconds;
    totalNodes += solved->nodes;
    // The endl flushes, so a finished row is visible while the next solve is still running.
    std::cout << std::left << std::setw(8) << known->name << std::right << std::setw(9)
              << known->empties << std::setw(6) << solved->move << std::setw(7) << solved->value
              << std::setw(8) << (agrees ? "yes" : "NO") << std::fixed << std::setprecision(3)
              << std::setw(12) << seconds << std::setw(15) << solved->nodes << std::setw(13)
              << std::setprecision(0) << perSecond << std::setw(16) << perSecond / shownThreads
              << std::endl;
  }
  // Total nodes over total time, not the mean of the row rates, so long solves weigh more.
  const double perSecond = totalSeconds > 0 ? static_cast<double>(totalNodes) / totalSeconds : 0;
  std::cout << std::left << std::setw(8) << "total" << std::right << std::setw(30)
            << (disagreeing == 0 ? "all" : "NOT ALL") << std::fixed << std::setprecision(3)
            << std::setw(12) << totalSeconds << std::setw(15) << totalNodes << std::setw(13)
            << std::setprecision(0) << perSecond << std::setw(16) << perSecond / shownThreads
            << "\n(" << shownThreads << " threads)\n";
  return disagreeing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string cli = MORVO_CLI_PATH;
  int threads = 0;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that comes last, without its value, fails these tests and falls through to the
    // usage message.
    if (arg == "--threads" && i + 1 < argc) {
      threads = std::stoi(argv[++i]);
    } else if (arg == "--cli" && i + 1 < argc) {
      cli = argv[++i];
    } else if (file.empty() && !arg.starts_with("--")) {
      file = arg;
    } else {
      std::cerr << "usage: morvo-bench-solve [--threads N] [--cli PATH] FILE\n";
      return 2;
    }
  }
  if (file.empty()) {
    std::cerr << "usage: morvo-bench-solve [--threads N] [--cli PATH] FILE\n";
    return 2;
  }
  return run(cli, file, threads);
}
