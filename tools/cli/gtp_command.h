#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "gtp_engine.h"

namespace morvo::cli {

// morvo-cli gtp [--level LEVEL]: the computer player as a GTP version 2
// engine, one command per input line and one reply per command, until "quit"
// or the end of the input.
int runGtp(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err);

// The loop of runGtp: answers each command line of `in` on `out`, a line too
// long to read with an error reply, until "quit" or the end of the input.
void serveGtp(GtpEngine& engine, std::istream& in, std::ostream& out);

}  // namespace morvo::cli
