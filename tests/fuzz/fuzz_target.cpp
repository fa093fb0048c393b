// libFuzzer target for one reader of outside text: MORVO_FUZZ_CHECK names
// its check in reader_checks.h, which must hold for every input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "catalogue_checks.h"
#include "engine/computer_search.h"
#include "match_checks.h"
#include "reader_checks.h"

// One search thread: the fuzzer runs as many processes as it has cores.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  morvo::setSearchThreads(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      morvo::cli::fuzz::MORVO_FUZZ_CHECK({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
