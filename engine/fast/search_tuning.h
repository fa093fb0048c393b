#pragma once

#include <cstdint>

namespace morvo {

// The fast search's tuning. None of these constants can change the move or a
// value: below ply 1 a ply's best value is a function of the position and the
// ply alone (the essay at the head of searcher.h), whatever the order, the
// tables and the threads. Each trades work in one place for work in
// another, or memory for work; what it trades is written with it, and
// below that the figures it was last measured by, for the value kept first
// and then for its neighbours. Any change shows in the flip and evaluation
// counts the bench tools print.
//
// The figures, unless a constant says otherwise, are of 2027-01-03, on a
// 15-core x86-64 machine shared with other builds, each value built alone
// (Release) with every other constant as below:
//   scans  build/release/bench/morvo-bench-search --level master
//            --level grandmaster --form fast --games 6 --threads 1
//          its two total rows: the flip computations at Master / Grand
//          Master, which repeat exactly on one thread; their times only
//          roughly (about 5% from run to run on that machine).
//   first  build/release/bench/morvo-bench-first run --runs 3 --threads 1
//            bench/positions/slowest-grandmaster.txt
//          the popcount build's median ms to the end of the first searches
//          of fresh processes, and its peak MB where memory is traded.
//   4 threads  the same two with --threads 4 (Grand Master's total ms, and
//          the first searches' ms), for the constants of the threads.

// ---- Memory

// The table all the threads of a search share: 2^17 entries of 32 bytes,
// 4 MB. With the slots taken from the top bits of the hash (below), twice
// as large saves a fifth of a per cent of the work and half as large costs
// as much: neither repays or saves enough, in a fresh process whose first
// searches touch the whole table, to move from it.
//   17 (kept): scans 9.894M / 16.574M; first 251 ms, 9.5 MB
//   16: 9.892M / 16.601M; 251 ms, 7.4 MB
//   18: 9.887M / 16.549M; 259 ms, 13.4 MB
inline constexpr int kSharedTableLog2Entries = 17;

// A node's slot in the shared table is the top bits of its hash, as many as
// the table has entries (bits 47 to 63), as in the endgame cache. Each term
// of positionHash is a product, whose bit k depends on the factors' bits 0
// to k alone: the low bits of the hash are the worst mixed, and bit k never
// sees the squares above bit k, so only the top bits mix every square and
// the ply. Lower bits file nodes that differ only on the squares above them
// in one slot; the position kept in the entry tells them apart, so a lower
// shift costs collisions, never exactness. A different shift files the nodes
// in different slots, so the work of every search (and every count) changes
// with it.
// Its first searches with --runs 7, and on ordinary-grandmaster.txt too:
//   shift 47 (kept): scans 9.894M / 16.574M; first 253 ms, ordinary 357 ms
//   44: 9.883M / 16.585M; 255 ms (--runs 3)
//   36: 10.025M / 16.963M; 258 ms, ordinary 372 ms
//   28: 10.463M / 17.821M; 284 ms (--runs 3)
//   24: 10.694M / 18.653M; 297 ms, ordinary 396 ms
//   20 (the shift until then): 11.221M / 19.481M; 313 ms, ordinary 413 ms
inline constexpr int kSharedTableIndexShift = 64 - kSharedTableLog2Entries;

// Each thread's endgame cache: 2^13 entries of 24 bytes, 192 KB a thread.
// Smaller, the cache forgets more of the nodes it would find again, which are
// then searched again; larger, each thread touches more memory, which a fresh
// process pays for.
//   13 (kept): scans 9.894M / 16.574M; first 251 ms, 9.5 MB
//   12: 9.900M / 16.608M; 257 ms, 7.5 MB
//   14: 9.890M / 16.546M; 261 ms, 9.5 MB
inline constexpr int kEndgameCacheLog2Entries = 13;

// ---- Threads

// The most threads a search runs on, and its default on a processor with
// more cores. The page's threaded module is built with this many workers.
// Measured with the kept build's two tools at 2, 4, 6 and 8 threads, the
// machine at a load average of 17 on its 15 cores: Grand Master's total
// 411, 356, 373 and 516 ms; first searches (4, 6, 8) 127, 113 and 199 ms.
// Above 4 threads those figures measure the other builds more than the
// search, so they neither confirm nor refute the cap; more than 8 was not
// tried on a shared machine.
inline constexpr int kMaxSearchThreads = 8;

// How many flip computations a computer turn makes on its first thread alone
// (its ply-1 order, previews and searches together) before the other threads
// join it: about a millisecond of work, which waking threads and sharing out
// moves do not repay. Lower, short searches pay for the threads; higher, long
// ones start sharing later. Tests lower it to 0 (setJoinAfterFlips) so that
// small searches share their work too.
// One thread never joins, so its scans are the same for every value; with
// 4 threads (Grand Master's total, first searches):
//   50'000 (kept): 361 ms, first 115 ms
//   25'000: 363 ms, 116 ms
//   100'000: 431 ms, 135 ms
inline constexpr std::int64_t kDefaultJoinAfterFlips = 50'000;

// Below each ply-1 move, idle threads help with the moves of this many plies
// along the first moves (and along the moves they help with). Deeper sharing
// gives idle threads more to take, at the cost of ordering every move of
// each shared node in advance (see HelpBoard::sharedNodeBest).
// On one thread too the shared nodes order their moves in advance:
//   3 (kept): scans 9.894M / 16.574M; 4 threads 361 ms, first 115 ms
//   2: 10.476M / 17.623M; 377 ms, 118 ms
//   4: 9.942M / 16.658M; 369 ms, 121 ms
inline constexpr int kSharedPlies = 3;

// ---- Move order

// Searches with at least this many plies are ordered by a search two plies
// shallower; shallower ones cost less than their preview would save.
//   6 (kept): scans 9.894M / 16.574M; first 251 ms
//   5: 9.896M / 16.557M; 270 ms
//   7: 10.112M / 16.808M; 254 ms
inline constexpr int kPreviewedDepth = 6;

// Nodes down to this ply without a table move try the table's best move of
// the same position two plies nearer the deepest, where the preview keeps its
// nodes; those down to kLastDeepenedPly without one search that position
// first. Nearer the root a node's subtree repays a lookup, and one in ply 2
// a search of its own.
//   kLastHintedPly 4 (kept): scans 9.894M / 16.574M; first 251 ms
//   3: 9.867M / 16.838M; 270 ms
//   5: 9.888M / 16.560M; 256 ms
inline constexpr int kLastHintedPly = 4;
//   kLastDeepenedPly 2 (kept): as above
//   1: 9.885M / 16.653M; 258 ms
//   3: 10.096M / 16.845M; 268 ms
inline constexpr int kLastDeepenedPly = 2;

// Nodes this many plies above the deepest or nearer try their killers first,
// and at most kMovesTriedFirst of the table's move and the killers are tried
// before the others are ordered: each of them that fails high spares ordering
// the rest, each that does not costs a search that ordering might have
// deferred.
//   kKillerFirstPlies 3 (kept): scans 9.894M / 16.574M; first 251 ms
//   2: 9.726M / 16.976M; 263 ms
//   4: 9.952M / 17.449M; 254 ms
inline constexpr int kKillerFirstPlies = 3;
//   kMovesTriedFirst 2 (kept): as above
//   1: 9.902M / 16.591M; 249 ms
//   3: 9.894M / 16.574M; 252 ms
inline constexpr int kMovesTriedFirst = 2;

// Plies this near the deepest order their moves by own score alone: their
// subtrees are too small to repay evaluating every move to order it.
//   1 (kept): scans 9.894M / 16.574M; first 251 ms
//   0: the same scans; 265 ms
//   2: 11.467M / 17.927M; 258 ms
inline constexpr int kCheaplyOrderedPlies = 1;

// The ordering key of a move that leaves the opponent `replies` moves, under
// the adjacency evaluation: kOwnOrderWeight * own - evaluation -
// kReplyOrderWeight * replies; under the mobility evaluation: own -
// kMobilityOrderWeight * evaluation - kMobilityReplyOrderWeight * replies.
// They weigh the move's own score and the position it leaves against the
// replies it leaves, which prune far more.
//   kOwnOrderWeight 3 (kept): scans 9.894M / 16.574M; first 251 ms
//   2: 9.895M / 16.674M; 271 ms
//   4: 9.921M / 16.549M; 256 ms
inline constexpr int kOwnOrderWeight = 3;
//   kReplyOrderWeight 24 (kept): as above
//   16: 9.938M / 16.742M; 262 ms
//   32: 9.852M / 16.536M; 273 ms
inline constexpr int kReplyOrderWeight = 24;
//   kMobilityOrderWeight 2 (kept): as above
//   1: 9.892M / 16.572M; 265 ms
//   3: 9.894M / 16.574M; 273 ms
inline constexpr int kMobilityOrderWeight = 2;
//   kMobilityReplyOrderWeight 32 (kept): as above
//   24: 9.900M / 16.573M; 293 ms
//   40: 9.894M / 16.574M; 276 ms
inline constexpr int kMobilityReplyOrderWeight = 32;

// ---- Empty squares
//
// Five thresholds on the empty candidates of a node, set apart: that some of
// them are equal is how each was measured, not a rule that ties them.

// Disc-gain nodes with at most this many empty candidates are searched by a
// plain loop over the empty squares, without move lists, ordering or the
// shared table. Since the smaller of them fail low on mostDiscGain
// (kBoundedEmpties), the loop pays up to 8 empty squares: ordering the moves
// of a larger node saves more than it costs, of a smaller one less.
//   8 (kept): scans 9.894M / 16.574M (235 + 492 ms); first 251 ms
//   7: 9.827M / 16.346M (357 + 642 ms); 393 ms: fewer scans, each dearer
//   9: 9.997M / 16.657M (238 + 488 ms); 260 ms
inline constexpr int kFewEmpties = 8;

// Of those, nodes with at least this many keep their bounds in the thread's
// endgame cache; smaller ones are cheaper to search again than to look up.
//   4 (kept): scans 9.894M / 16.574M; first 251 ms
//   3: 9.874M / 16.481M; 258 ms
//   5: 9.921M / 16.681M; 254 ms
inline constexpr int kCachedEmpties = 4;

// Few-empties nodes with at most this many empty candidates first test
// whether their window lies at or above mostDiscGain, the bound from the
// discs the empty squares can no longer turn: it fails low many of the
// nodes with few empty squares and ever fewer of the larger ones, whose
// squares may turn most discs. Larger nodes did not repay the test (the
// two-empties nodes always make it).
//   5 (kept): scans 9.894M / 16.574M; first 251 ms
//   4: 9.951M / 16.675M; 249 ms
//   6: 9.859M / 16.483M; 248 ms
inline constexpr int kBoundedEmpties = 5;

// Nodes with fewer empty candidates than these neither order their moves by
// the evaluation nor consult the shared table: their subtrees are too small
// to repay them.
//   kEvaluationOrderedEmpties 6 (kept): scans 9.894M / 16.574M; first 251 ms
//   5: 9.893M / 16.573M; 263 ms
//   7: 9.895M / 16.575M; 258 ms
inline constexpr int kEvaluationOrderedEmpties = 6;
//   kTabledEmpties 6 (kept): as above
//   5: the same scans (291 + 682 ms); 269 ms
//   7: the same scans (231 + 484 ms); 251 ms
inline constexpr int kTabledEmpties = 6;

}  // namespace morvo
