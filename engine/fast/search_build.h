#pragma once

// The fast search is compiled twice on x86-64: once for any such processor
// and once with the popcount instruction, which the processors of the last
// fifteen years have; fast_search.cpp picks the second when the processor
// running the program has it. Each build's names live in an inline namespace
// of their own, MORVO_SEARCH_BUILD, so the two never mix.
#ifndef MORVO_SEARCH_BUILD
#define MORVO_SEARCH_BUILD portable
#endif
