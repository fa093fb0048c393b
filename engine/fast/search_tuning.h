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
// 4 MB. A larger table saves a few per cent of the work of the longest
// searches, and costs more than that in a fresh process, whose first searches
// touch the whole table.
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
//   shift 47 (kept): scans 9.89M / 16.57M; first 253 ms, ordinary 357 ms
//   36: 10.03M / 16.96M; 258 ms, ordinary 372 ms
//   28: 10.46M / 17.82M; 284 ms (--runs 3)
//   24: 10.69M / 18.65M; 297 ms, ordinary 396 ms
//   20 (the shift until then): 11.22M / 19.48M; 313 ms, ordinary 413 ms
inline constexpr int kSharedTableIndexShift = 64 - kSharedTableLog2Entries;

// Each thread's endgame cache: 2^13 entries of 24 bytes, 192 KB a thread.
// Smaller, the cache forgets more of the nodes it would find again, which are
// then searched again; larger, each thread touches more memory, which a fresh
// process pays for.
inline constexpr int kEndgameCacheLog2Entries = 13;

// ---- Threads

// The most threads a search runs on, and its default on a processor with
// more cores. The page's threaded module is built with this many workers.
inline constexpr int kMaxSearchThreads = 8;

// How many flip computations a computer turn makes on its first thread alone
// (its ply-1 order, previews and searches together) before the other threads
// join it: about a millisecond of work, which waking threads and sharing out
// moves do not repay. Lower, short searches pay for the threads; higher, long
// ones start sharing later. Tests lower it to 0 (setJoinAfterFlips) so that
// small searches share their work too.
inline constexpr std::int64_t kDefaultJoinAfterFlips = 50'000;

// Below each ply-1 move, idle threads help with the moves of this many plies
// along the first moves (and along the moves they help with). Deeper sharing
// gives idle threads more to take, at the cost of ordering every move of
// each shared node in advance (see HelpBoard::sharedNodeBest).
inline constexpr int kSharedPlies = 3;

// ---- Move order

// Searches with at least this many plies are ordered by a search two plies
// shallower; shallower ones cost less than their preview would save.
inline constexpr int kPreviewedDepth = 6;

// Nodes down to this ply without a table move try the table's best move of
// the same position two plies nearer the deepest, where the preview keeps its
// nodes; those down to kLastDeepenedPly without one search that position
// first. Nearer the root a node's subtree repays a lookup, and one in ply 2
// a search of its own.
inline constexpr int kLastHintedPly = 4;
inline constexpr int kLastDeepenedPly = 2;

// Nodes this many plies above the deepest or nearer try their killers first,
// and at most kMovesTriedFirst of the table's move and the killers are tried
// before the others are ordered: each of them that fails high spares ordering
// the rest, each that does not costs a search that ordering might have
// deferred.
inline constexpr int kKillerFirstPlies = 3;
inline constexpr int kMovesTriedFirst = 2;

// Plies this near the deepest order their moves by own score alone: their
// subtrees are too small to repay evaluating every move to order it.
inline constexpr int kCheaplyOrderedPlies = 1;

// The ordering key of a move that leaves the opponent `replies` moves, under
// the adjacency evaluation: kOwnOrderWeight * own - evaluation -
// kReplyOrderWeight * replies; under the mobility evaluation: own -
// kMobilityOrderWeight * evaluation - kMobilityReplyOrderWeight * replies.
// They weigh the move's own score and the position it leaves against the
// replies it leaves, which prune far more.
inline constexpr int kOwnOrderWeight = 3;
inline constexpr int kReplyOrderWeight = 24;
inline constexpr int kMobilityOrderWeight = 2;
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
inline constexpr int kFewEmpties = 8;

// Of those, nodes with at least this many keep their bounds in the thread's
// endgame cache; smaller ones are cheaper to search again than to look up.
inline constexpr int kCachedEmpties = 4;

// Few-empties nodes with at most this many empty candidates first test
// whether their window lies at or above mostDiscGain, the bound from the
// discs the empty squares can no longer turn: it fails low many of the
// nodes with few empty squares and ever fewer of the larger ones, whose
// squares may turn most discs. Larger nodes did not repay the test (the
// two-empties nodes always make it).
inline constexpr int kBoundedEmpties = 5;

// Nodes with fewer empty candidates than these neither order their moves by
// the evaluation nor consult the shared table: their subtrees are too small
// to repay them.
inline constexpr int kEvaluationOrderedEmpties = 6;
inline constexpr int kTabledEmpties = 6;

}  // namespace morvo
