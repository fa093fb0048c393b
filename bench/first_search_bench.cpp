// morvo-bench-first: the fast search as a user meets it, in fresh processes.
//
//   morvo-bench-first run [--runs N] [--threads A,B,...] [--level LEVEL] [--node SCRIPT] FILE...
//   morvo-bench-first slowest [--games N] [--seed S] [--count K]
//
// run: each file holds positions, one a line (a board of 64 characters with
// the computer, O, to move; a comment after ';' or '#'), searched at LEVEL
// (grandmaster unless given). For every build of the search this processor
// runs and every thread count (by default 1 and the search's default, 0),
// one new process per run searches the file's positions once, as a
// `morvo-cli best` process does, and then once more. The runs of the
// configurations take turns, so a drift of the machine's speed touches them
// alike. Per configuration the table gives the medians over the runs of: the
// process's time to the end of its first searches, its system time and page
// faults by then, its peak resident size, the first searches' total and
// worst times, and the same for the second searches; "at" is the position
// (1 for the file's first) whose first search was the worst in most runs. A
// first search of the file's first position also pays for code and memory
// the process meets for the first time. A second table counts,
// per ply of the first searches, the nodes entered and the share of the
// nodes that failed high which did so on their first move.
//
// With --node SCRIPT, the children are instead `node SCRIPT child ...`, SCRIPT
// being this tool built for WebAssembly (morvo-bench-first-node.js), the
// engine the page runs; the table calls its one build of the search, the
// portable one, wasm. There the system time, page faults and peak resident
// size are node's own, as process.resourceUsage() gives them, and the
// process's time, which starts at main, leaves out node's own start and the
// module's compilation.
//
// slowest: plays seeded games at Grand Master and prints the K slowest of
// their positions on one thread as lines for such a file.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/fast/fast_search.h"
#include "engine/position_text.h"
#include "engine/whole_number.h"
#include "median.h"
#include "tests/support/seeded_positions.h"

extern char** environ;

namespace {

using morvo::GameRecord;
using morvo::Level;
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "morvo-bench-first: %s\n", message.c_str());
  std::exit(2);
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<std::string> boardsOf(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read '" + path + "'");
  std::vector<std::string> boards;
  GameRecord rec{};
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (!morvo::readBoard(line, rec)) fail("not a board in '" + path + "': " + line);
    boards.push_back(line.substr(0, 64));
  }
  if (boards.empty()) fail("no positions in '" + path + "'");
  return boards;
}

double searchMs(const std::string& board, Level level, morvo::SearchBuild build) {
  GameRecord rec{};
  morvo::readBoard(board, rec);
  morvo::setUpSearchPosition(rec, level);
  const auto start = Clock::now();
  morvo::fastSearchBestMove(build, rec);
  return msSince(start);
}

// The process's system time, minor page faults and peak resident size in kB, so far.
struct Usage {
  double sysMs;
  double minorFaults;
  double peakKb;
};

#ifdef __EMSCRIPTEN__
// getrusage here fills in made-up times and no counts; node has the real ones.
EM_JS(double, nodeUsage, (const char* figure),
      { return process.resourceUsage()[UTF8ToString(figure)]; });

Usage usageSoFar() {
  return {nodeUsage("systemCPUTime") / 1e3, nodeUsage("minorPageFault"), nodeUsage("maxRSS")};
}
#else
Usage usageSoFar() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {static_cast<double>(usage.ru_stime.tv_sec) * 1e3 +
              static_cast<double>(usage.ru_stime.tv_usec) / 1e3,
          static_cast<double>(usage.ru_minflt), static_cast<double>(usage.ru_maxrss)};
}
#endif

// The child: both passes over the file, then one line of figures and one
// line per ply.
int runChild(morvo::SearchBuild build, int threads, Level level, const std::string& path) {
  const auto start = Clock::now();
  const std::vector<std::string> boards = boardsOf(path);
  morvo::setSearchThreadCount(threads);
  std::vector<double> first;
  morvo::PlyCounts counts{};
  for (const std::string& board : boards) {
    first.push_back(searchMs(board, level, build));
    counts += morvo::lastSearchPlyCounts();
  }
  const double processMs = msSince(start);
  const Usage afterFirst = usageSoFar();
  std::vector<double> second;
  for (const std::string& board : boards) second.push_back(searchMs(board, level, build));
  const Usage atEnd = usageSoFar();
  const auto total = [](const std::vector<double>& ms) {
    double sum = 0;
    for (double m : ms) sum += m;
    return sum;
  };
  const auto firstWorst = std::max_element(first.begin(), first.end());
  std::printf("%f %f %.0f %.0f %f %f %f %f %td\n", processMs, afterFirst.sysMs,
              afterFirst.minorFaults, atEnd.peakKb, total(first), *firstWorst, total(second),
              *std::max_element(second.begin(), second.end()), firstWorst - first.begin() + 1);
  for (int ply = 2; ply <= morvo::kMaxPly; ++ply) {
    std::printf("%d %lld %lld %lld\n", ply, static_cast<long long>(counts.visits[ply]),
                static_cast<long long>(counts.failHighs[ply]),
                static_cast<long long>(counts.firstMoveFailHighs[ply]));
  }
  return 0;
}

// How many figures a child's first line holds, and which of them is the
// position of its worst first search.
constexpr std::size_t kChildFigures = 9;
constexpr std::size_t kWorstAt = 8;

double mostFrequent(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  double most = values.front();
  std::ptrdiff_t mostCount = 0;
  for (auto run = values.begin(); run != values.end();) {
    const auto end = std::upper_bound(run, values.end(), *run);
    if (end - run > mostCount) {
      most = *run;
      mostCount = end - run;
    }
    run = end;
  }
  return most;
}

// What one child reports.
struct ChildFigures {
  std::vector<double> figures;  // as runChild prints them
  std::map<int, std::vector<long long>> plies;
};

std::string commandLine(const std::vector<std::string>& args) {
  std::string line = args.front();
  for (std::size_t i = 1; i < args.size(); ++i) line += " " + args[i];
  return line;
}

std::string runOnce(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) fail("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
#ifdef __EMSCRIPTEN__
  // WebAssembly starts no processes: this build only ever runs as a child.
  const int error = ENOSYS;
#else
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
#endif
  if (error) fail("cannot start '" + args[0] + "': " + std::strerror(error));
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail("a child run failed: " + commandLine(args));
  return text;
}

ChildFigures runChildProcess(const std::vector<std::string>& args) {
  std::istringstream in(runOnce(args));
  ChildFigures child;
  child.figures.resize(kChildFigures);
  for (double& figure : child.figures) in >> figure;
  if (!in) fail("no figures from: " + commandLine(args));
  for (int ply; in >> ply;) {
    std::vector<long long>& counts = child.plies[ply];
    counts.resize(3);
    for (long long& count : counts) in >> count;
  }
  return child;
}

const char* buildName(morvo::SearchBuild build) {
  return build == morvo::SearchBuild::Portable ? "portable" : "popcount";
}

struct Config {
  morvo::SearchBuild build;
  int threads;
};

// How the children start (the program and its arguments before "child"), the
// builds of the search they have, and the table's name for them when not the
// builds' own.
struct Children {
  std::vector<std::string> command;
  std::vector<morvo::SearchBuild> builds;
  std::string label;
};

Children nativeChildren() { return {{"/proc/self/exe"}, morvo::searchBuildsHere(), ""}; }

// WebAssembly has the portable build only: the popcount one is x86-64's.
Children nodeChildren(const std::string& script) {
  if (access(script.c_str(), R_OK) != 0) fail("cannot read '" + script + "'");
  return {{"node", script}, {morvo::SearchBuild::Portable}, "wasm"};
}

void printPlies(const std::string& title, const ChildFigures& child) {
  std::printf("\n%s: per ply of the first searches\n", title.c_str());
  std::printf("%4s %12s %12s %10s\n", "ply", "visits", "fail highs", "first cut");
  for (const auto& [ply, counts] : child.plies) {
    if (counts[0] == 0) continue;
    if (counts[1] == 0) {
      std::printf("%4d %12lld %12lld %10s\n", ply, counts[0], counts[1], "-");
    } else {
      std::printf("%4d %12lld %12lld %9.1f%%\n", ply, counts[0], counts[1],
                  100.0 * static_cast<double>(counts[2]) / static_cast<double>(counts[1]));
    }
  }
}

int runParent(const Children& children, int runs, const std::vector<int>& threadCounts,
              std::string_view level, const std::vector<std::string>& files) {
  std::vector<Config> configs;
  for (morvo::SearchBuild build : children.builds) {
    for (int threads : threadCounts) configs.push_back({build, threads});
  }
  for (const std::string& file : files) {
    const std::size_t positions = boardsOf(file).size();
    std::vector<std::vector<ChildFigures>> results(configs.size());
    for (int run = 0; run < runs; ++run) {
      for (std::size_t c = 0; c < configs.size(); ++c) {
        std::vector<std::string> args = children.command;
        args.insert(args.end(), {"child", buildName(configs[c].build),
                                 std::to_string(configs[c].threads), std::string(level), file});
        results[c].push_back(runChildProcess(args));
      }
    }
    std::printf("\n%s: %zu positions at %.*s, medians of %d fresh processes; ms unless named\n",
                file.c_str(), positions, static_cast<int>(level.size()), level.data(), runs);
    std::printf("%-9s %7s %9s %7s %8s %8s %9s %9s %4s %9s %9s\n", "build", "threads", "process",
                "sys", "faults", "peak MB", "first", "first wst", "at", "second", "second wst");
    for (std::size_t c = 0; c < configs.size(); ++c) {
      std::vector<double> med(kChildFigures);
      for (std::size_t f = 0; f < med.size(); ++f) {
        std::vector<double> values;
        for (const ChildFigures& child : results[c]) values.push_back(child.figures[f]);
        med[f] = f == kWorstAt ? mostFrequent(values) : median(values);
      }
      const std::string threads =
          configs[c].threads == 0 ? "default" : std::to_string(configs[c].threads);
      const std::string build =
          children.label.empty() ? buildName(configs[c].build) : children.label;
      std::printf("%-9s %7s %9.1f %7.1f %8.0f %8.1f %9.1f %9.1f %4.0f %9.1f %9.1f\n", build.c_str(),
                  threads.c_str(), med[0], med[1], med[2], med[3] / 1024, med[4], med[5],
                  med[kWorstAt], med[6], med[7]);
    }
    for (std::size_t c = 0; c < threadCounts.size(); ++c) {
      const std::string threads = configs[c].threads == 0
                                      ? "default threads"
                                      : std::to_string(configs[c].threads) + " thread(s)";
      printPlies(file + ", " + threads, results[c].front());
    }
  }
  return 0;
}

// The K slowest positions of seeded Grand Master games on one thread.
int printSlowest(int games, unsigned seed, int count) {
  struct Timed {
    double ms;
    unsigned seed;
    morvo::SeededPosition position;
  };
  std::vector<Timed> timed;
  const morvo::SearchBuild build = morvo::searchBuildsHere().front();
  for (int game = 0; game < games; ++game) {
    const unsigned s = seed + static_cast<unsigned>(game);
    for (const morvo::SeededPosition& position :
         morvo::seededGamePositions(Level::GrandMaster, s)) {
      morvo::setSearchThreadCount(1);
      timed.push_back({searchMs(position.board, Level::GrandMaster, build), s, position});
    }
  }
  std::sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
  timed.resize(std::min(timed.size(), static_cast<std::size_t>(count)));
  for (const Timed& t : timed) {
    std::printf("%s ; seed %u move %d, %.1f ms on one thread (%s)\n", t.position.board.c_str(),
                t.seed, t.position.moveNumber, t.ms, buildName(build));
  }
  return 0;
}

// A whole number of at least 0, or the end of the program.
int numberIn(std::string_view text) {
  const std::optional<int> value = morvo::wholeNumberFromText(text, 0);
  if (!value) fail("not a number: '" + std::string(text) + "'");
  return *value;
}

std::vector<int> threadList(std::string_view text) {
  std::vector<int> counts;
  std::istringstream in{std::string(text)};
  for (std::string item; std::getline(in, item, ',');) counts.push_back(numberIn(item));
  return counts;
}

std::optional<morvo::SearchBuild> buildNamed(std::string_view name) {
  for (morvo::SearchBuild build : morvo::searchBuildsHere()) {
    if (name == buildName(build)) return build;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::string usage =
      "usage: morvo-bench-first run [--runs N] [--threads A,B,...] [--level LEVEL] "
      "[--node SCRIPT] FILE...\n"
      "       morvo-bench-first slowest [--games N] [--seed S] [--count K]";
  if (args.empty()) fail(usage);
  if (args[0] == "child" && args.size() == 5) {
    const auto build = buildNamed(args[1]);
    const auto level = morvo::levelFromKeyword(args[3]);
    if (!build || !level) fail(usage);
    return runChild(*build, numberIn(args[2]), *level, std::string(args[4]));
  }
  int runs = 5;
  int games = 300;
  unsigned seed = 1;
  int count = 12;
  std::vector<int> threads{1, 0};
  std::string_view level = "grandmaster";
  std::optional<std::string> nodeScript;
  std::vector<std::string> files;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool valued = arg.starts_with("--");
    if (valued && i + 1 >= args.size()) fail(usage);
    if (arg == "--runs") {
      runs = numberIn(args[++i]);
    } else if (arg == "--threads") {
      threads = threadList(args[++i]);
    } else if (arg == "--level" && morvo::levelFromKeyword(args[i + 1])) {
      level = args[++i];
    } else if (arg == "--games") {
      games = numberIn(args[++i]);
    } else if (arg == "--seed") {
      seed = static_cast<unsigned>(numberIn(args[++i]));
    } else if (arg == "--count") {
      count = numberIn(args[++i]);
    } else if (arg == "--node") {
      nodeScript = args[++i];
    } else if (valued) {
      fail(usage);
    } else {
      files.emplace_back(arg);
    }
  }
  if (runs <= 0 || games <= 0 || count <= 0 || threads.empty()) fail(usage);
  if (args[0] == "slowest") return printSlowest(games, seed, count);
  if (args[0] != "run" || files.empty()) fail(usage);
  return runParent(nodeScript ? nodeChildren(*nodeScript) : nativeChildren(), runs, threads, level,
                   files);
}
