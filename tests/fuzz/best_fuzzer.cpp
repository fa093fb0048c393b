// libFuzzer target: morvo-cli best on arbitrary bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      morvo::cli::fuzz::checkBest({reinterpret_cast<const char*>(data), size});
  // An empty string means the check held; otherwise abort() makes libFuzzer record the input as a
  // crash, with the reason on stderr.
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
