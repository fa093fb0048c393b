/*
 * Runs an Othello game between a human and the computer as a series of commands on one shared game
 * record. A command opens a fresh account of the turn, changes the record and the list of turns
 * played, and ends by having the view say the account. Scores and results are written into that
 * account as they are shown, so a command opens it before showing either. A human move or pass
 * leads straight into the computer's reply, which also decides whether the game has ended.
 * Snapshots taken before a command changes the game feed the undo history.
 */
#include "game.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>

#include "computer_search.h"
#include "computer_turn.h"
#include "evaluation.h"
#include "flip_scanner.h"
#include "game_setup.h"
#include "game_text.h"
#include "move_play.h"
#include "player_hint.h"
#include "position_text.h"
#include "spoken_words.h"
#include "text_catalogue.h"
#include "texts.h"

namespace morvo {

namespace {

// The level's name as the label shows it and the screen reader says it.
std::string shownLevelName(Level level) { return std::string(translated(levelName(level))); }

// The translation of `english`, whose one directive is a %d, filled in.
std::string formatCount(std::string_view english, int count) {
  return translatedFilledIn(english, "%d", {std::to_string(count)});
}

// Recounts on a copy, so the record being checked stays untouched. Only asserts call it, hence the
// mark for builds without them.
[[maybe_unused]] bool discCountersMatchBoard(const GameRecord& rec) {
  GameRecord counted = rec;
  countDiscs(counted);
  return counted.computerDiscs == rec.computerDiscs && counted.humanDiscs == rec.humanDiscs &&
         counted.moveNumber == rec.moveNumber;
}

// A Cell command reaches the default and is told as a human move taken back.
TurnAccount::Opening takenBackOpening(PlayerCommand::Kind kind) {
  using Opening = TurnAccount::Opening;
  switch (kind) {
    case PlayerCommand::Kind::Pass: return Opening::HumanPassTakenBack;
    case PlayerCommand::Kind::NewGame: return Opening::NewGameTakenBack;
    case PlayerCommand::Kind::SwapSides: return Opening::SwapSidesTakenBack;
    default: break;
  }
  return Opening::HumanMoveTakenBack;
}

// True when neither side can have a move left: all 64 squares are filled, say 40 + 24, or one
// colour is gone. It reads the counters, not the board, so they must be up to date.
bool boardIsSettled(const GameRecord& rec) {
  return rec.computerDiscs + rec.humanDiscs == kBoardSquares || rec.computerDiscs == 0 ||
         rec.humanDiscs == 0;
}

}  // namespace

void computeHints(GameRecord& rec) {
  // The flags are cleared before the early return, so hintsOff gives a board with no dots rather
  // than the earlier ones.
  for (int& flag : rec.hint) flag = 0;
  if (rec.hintsOff) return;
  forEachHumanMove(rec, [&rec](int row, int col) { rec.hint[hintIndex(row, col)] = 1; });
}

OthelloGame::OthelloGame(GameView& view) : view_(view) {}

void OthelloGame::start() {
  level_ = kStartLevel;
  result_ = nullptr;
  history_.clear();
  rec_.gates = levelGates(level_);
  resetGame(rec_);
  // Set before redrawBoard, which looks in this list for the computer's last move.
  played_ = standardStartGame();
  showScores();
  view_.setLabelText(Label::Level, shownLevelName(level_));
  redrawBoard();
}

// Keeps no undo step: the board, the turns and the result are not touched, only the gates in the
// record.
void OthelloGame::applyLevel(Level level) {
  const std::string name = shownLevelName(level);
  beginTurn(TurnAccount::Opening::Level, name);
  level_ = level;
  rec_.gates = levelGates(level);
  view_.setLabelText(Label::Level, name);
  announceTurn();
}

void OthelloGame::onCellClicked(int row, int col) {
  const int square = squareIndex(row, col);
  // Copied before the click is written into the record, but kept only if the move turns out to be
  // legal.
  const UndoStep step = stepBefore({PlayerCommand::Kind::Cell, square});
  beginTurn(TurnAccount::Opening::SquareRefused, squareName(square));
  rec_.clickRow = row;
  rec_.clickCol = col;
  playHumanMove();
  // Until this test the account says the square was refused, so an illegal click is reported as
  // such, with no undo step and no reply from the computer.
  if (rec_.humanMoved == 1) {
    keepStep(step);
    account_.opening = TurnAccount::Opening::HumanMove;
    computerTurn();
  }
  announceTurn();
}

void OthelloGame::onPass() {
  if (rec_.humanMustPass != 1) {
    beginTurn(TurnAccount::Opening::PassRefused);
  } else {
    keepStep(stepBefore({PlayerCommand::Kind::Pass}));
    beginTurn(TurnAccount::Opening::HumanPass);
    // Square 0 stands for a pass in the list of turns.
    played_.moves.push_back({CELL_HUMAN, 0});
    applyLateGameWeights(rec_);
    // humanMustPass is still 1 here; computerTurn relies on it to recognise two passes in a row.
    computerTurn();
  }
  announceTurn();
}

// A game with no move yet is already new: nothing is kept to take back.
void OthelloGame::onNewGame() {
  if (rec_.moveNumber > 0) keepStep(stepBefore({PlayerCommand::Kind::NewGame}));
  beginTurn(TurnAccount::Opening::NewGame);
  result_ = nullptr;
  resetGame(rec_);
  played_ = standardStartGame();
  redrawBoard();
  showScores();
  view_.setLabelText(Label::Result, kBlankResult);
  announceTurn();
}

void OthelloGame::onSwapSides() {
  beginTurn(TurnAccount::Opening::ComputerOpens);
  if (rec_.moveNumber >= 1) {
    account_.message = translated(kSwapRefused);
    view_.showMessage(account_.message);
    announceTurn();
    return;
  }
  keepStep(stepBefore({PlayerCommand::Kind::SwapSides}));
  // One centre square tells which way the discs lie, and the opposite pattern is written. If (5,5)
  // holds a computer disc, (4,4) and (5,5) become the human's and (4,5) and (5,4) the computer's.
  const bool starting = rec_.board[squareIndex(5, 5)] == CELL_COMPUTER;
  const int diagonal = starting ? CELL_HUMAN : CELL_COMPUTER;
  rec_.board[squareIndex(4, 4)] = diagonal;
  rec_.board[squareIndex(5, 5)] = diagonal;
  rec_.board[squareIndex(4, 5)] = opponentOf(diagonal);
  rec_.board[squareIndex(5, 4)] = opponentOf(diagonal);
  // The list now starts from this board with the computer to move, so the opening move that
  // computerTurn appends fits it.
  played_ = PlayedGame{std::to_array(rec_.board), CELL_COMPUTER, {}};
  redrawBoard();
  computerTurn();
  announceTurn();
}

// A loaded game starts afresh: nothing before it is kept to take back.
void OthelloGame::loadGame(const PlayedGame& game) {
  beginTurn(TurnAccount::Opening::GameLoaded);
  history_.clear();
  result_ = nullptr;
  played_ = game;
  const int sideToMove = replayGame(played_, rec_);
  countDiscs(rec_);
  // The starting weights cover every playable square, so they must go in before the late-game
  // adjustment or they would wipe it out.
  setStartingWeights(rec_);
  applyLateGameWeights(rec_);
  // The pass flags are rebuilt from the turns because computerTurn needs them to tell a second
  // pass in a row from a first.
  rec_.computerPassed = lastTurnWasPass(played_, CELL_COMPUTER);
  rec_.humanMustPass = lastTurnWasPass(played_, CELL_HUMAN);
  account_.movesLoaded = rec_.moveNumber;
  account_.computerToMove = sideToMove == CELL_COMPUTER;
  view_.setLabelText(Label::Result, kBlankResult);
  // Shown as after a move of the human's when the computer is to reply.
  rec_.hintsOff = sideToMove == CELL_COMPUTER;
  redrawBoard();
  rec_.hintsOff = 0;
  if (sideToMove == CELL_COMPUTER) {
    computerTurn();
  } else {
    showScores();
    // computerTurn does not run when the human is to move, so a finished board has to be noticed
    // here.
    if (boardIsSettled(rec_)) {
      showResult();
    } else {
      updateHumanMustPass(rec_);
    }
  }
  announceTurn();
}

bool OthelloGame::loadGameText(std::string_view text) {
  const GameTextRead read = readGameText(text);
  if (read.game) {
    loadGame(*read.game);
    return true;
  }
  beginTurn(TurnAccount::Opening::GameLoaded);
  account_.message = translatedFilledIn(kGameNotLoadedFormat, "%s", {read.error});
  view_.showMessage(account_.message);
  announceTurn();
  return false;
}

void OthelloGame::onHint() {
  if (isOver()) {
    beginTurn(TurnAccount::Opening::NoHint);
    announceTurn();
    return;
  }
  const PlayerHint hint = playerHint(rec_, level_);
  // A hint square of 0 means there is no square to name, and the subject stays empty.
  beginTurn(TurnAccount::Opening::Hint, hint.square == 0 ? "" : squareName(hint.square));
  account_.hintMargin = hint.finalMargin;
  view_.showHint(hint.square);
  // Said directly, not through announceTurn, so a hint raises no notice.
  view_.announce(spokenTurn(account_));
}

void OthelloGame::onTakeBack() {
  if (!history_.canTakeBack()) {
    beginTurn(TurnAccount::Opening::NothingToTakeBack);
    announceTurn();
    return;
  }
  const UndoStep step = history_.takeBack();
  const bool move = step.command.kind == PlayerCommand::Kind::Cell;
  // The account is opened before restore, which may write the restored result into it.
  beginTurn(takenBackOpening(step.command.kind), move ? squareName(step.command.square) : "");
  restore(step);
  announceTurn();
}

void OthelloGame::onRedo() {
  if (!history_.canRedo()) {
    beginTurn(TurnAccount::Opening::NothingToRedo);
    announceTurn();
    return;
  }
  // While this is set, keepStep records through recordRedone. Otherwise recordDone would empty the
  // redo list: after two moves taken back, redoing the first would lose the second.
  redoing_ = true;
  runPlayerCommand(*this, history_.takeRedo());
  redoing_ = false;
}

// Copies the whole record and the list of turns, so it must be called before the command changes
// either.
UndoStep OthelloGame::stepBefore(PlayerCommand command) const {
  return {rec_, result_, command, level_, played_};
}

void OthelloGame::keepStep(const UndoStep& step) {
  if (redoing_) {
    history_.recordRedone(step);
  } else {
    history_.recordDone(step);
  }
}

// The level is a setting, not part of the game: it stays in force.
void OthelloGame::restore(const UndoStep& step) {
  rec_ = step.before;
  played_ = step.playedBefore;
  // The snapshot carries the gates of the level it was taken at, which may no longer be in force.
  rec_.gates = levelGates(level_);
  redrawBoard();
  showScores();
  // Compared while result_ still holds the result on show, so the label is rewritten only when it
  // changes.
  if (step.resultBefore != result_) {
    view_.setLabelText(Label::Result, step.resultBefore ? std::string(translated(step.resultBefore))
                                                        : std::string(kBlankResult));
  }
  result_ = step.resultBefore;
  if (result_) account_.result = translated(result_);
}

// Reports through humanMoved: it stays 0 when the square is occupied or the move flips nothing,
// and the board is then unchanged.
void OthelloGame::playHumanMove() {
  rec_.humanMoved = 0;
  const int square = squareIndex(rec_.clickRow, rec_.clickCol);
  if (rec_.board[square] > CELL_EMPTY) return;
  rec_.probe = square;
  scanMove(rec_, CELL_HUMAN);
  // flipNext is the next free slot of a 1-based list. A value of 1 means no flips, so the move is
  // illegal; 4 means three flips, in slots 1 to 3.
  if (rec_.flipNext == 1) return;
  const int n = rec_.flipNext - 1;
  rec_.flipNext = n;
  rec_.humanMoved = 1;
  playGameMove(rec_, square, CELL_HUMAN, rec_.flips, n);
  rec_.hintsOff = 1;
  redrawBoard();
  rec_.hintsOff = 0;
  // Cleared so that computerTurn does not take an earlier forced pass for the turn just played.
  rec_.humanMustPass = 0;
  played_.moves.push_back({CELL_HUMAN, square});
  assert(discCountersMatchBoard(rec_));
}

bool OthelloGame::gameIsOver() const {
  return (rec_.humanMustPass == 1 && rec_.computerPassed == 1) || boardIsSettled(rec_);
}

// Expects the turn before it to be in the record already. It ends with the result shown, with a
// pass recorded, or with a move played and humanMustPass worked out for the next turn.
void OthelloGame::computerTurn() {
  showScores();
  selectEvalMode(rec_);
  if (gameIsOver()) {
    showResult();
    return;
  }
  prepareSearch(rec_);
  // Cleared only now, because gameIsOver has just needed the value from the computer's previous
  // turn.
  rec_.computerPassed = 0;
  [[maybe_unused]] const std::array<int, kMailboxSize> boardBefore = std::to_array(rec_.board);
  searchComputerMove(rec_);
  // The search must hand the board back as it found it, since the chosen move is played on that
  // same board.
  assert(std::ranges::equal(rec_.board, boardBefore));
  if (rec_.chosenSquare == 0) {
    // The human has just passed and the computer has no move either, so the game ends without
    // recording another pass.
    if (rec_.humanMustPass == 1) {
      showResult();
      return;
    }
    rec_.computerPassed = 1;
    played_.moves.push_back({CELL_COMPUTER, 0});
    account_.computerPassed = true;
    updateHumanMustPass(rec_);
    // The board still shows the human's move without dots: the human's
    // moves are drawn again, as after any move of the computer.
    if (rec_.humanMustPass == 0) redrawBoard();
    return;
  }
  playChosenMove(rec_);
  // Added before redrawBoard, so that the square marked is this move and not the one before.
  played_.moves.push_back({CELL_COMPUTER, rec_.chosenSquare});
  account_.computerMove = rec_.chosenSquare;
  // The flips are 1-based: with a count of 3, slots 1 to 3 are copied and slot 0 is skipped.
  account_.computerFlips.assign(rec_.chosenFlips + 1, rec_.chosenFlips + 1 + rec_.chosenFlipCount);
  assert(discCountersMatchBoard(rec_));
  redrawBoard();
  showScores();
  if (boardIsSettled(rec_)) {
    showResult();
    return;
  }
  updateHumanMustPass(rec_);
}

void OthelloGame::redrawBoard() {
  computeHints(rec_);
  BoardSnapshot board = snapshotOf(rec_);
  if (const int square = lastSquarePlayed(played_, CELL_COMPUTER); square != 0) {
    board.lastComputerMove = BoardSnapshot::indexOf(squareRow(square), squareCol(square));
  }
  view_.showBoard(board);
}

void OthelloGame::showScores() {
  account_.computerScore = formatCount(kComputerScoreFormat, rec_.computerDiscs);
  account_.humanScore = formatCount(kHumanScoreFormat, rec_.humanDiscs);
  view_.setLabelText(Label::ComputerScore, account_.computerScore);
  view_.setLabelText(Label::HumanScore, account_.humanScore);
}

// Compares the disc counters, so 40 to 24 wins and 32 to 32 is a tie. Setting result_ is what
// makes isOver true.
void OthelloGame::showResult() {
  const char* english = rec_.computerDiscs > rec_.humanDiscs   ? kComputerWins
                        : rec_.computerDiscs < rec_.humanDiscs ? kHumanWins
                                                               : kTie;
  result_ = english;
  account_.result = translated(english);
  view_.setLabelText(Label::Result, account_.result);
}

// Replaces the whole account, so nothing from the previous command is said again.
void OthelloGame::beginTurn(TurnAccount::Opening opening, std::string subject) {
  account_ = TurnAccount{};
  account_.opening = opening;
  account_.subject = std::move(subject);
}

void OthelloGame::announceTurn() {
  // Read at the end of the command, because the computer's reply may have changed it.
  account_.humanMustPass = rec_.humanMustPass == 1;
  if (const std::string notice = noticeOfTurn(account_); !notice.empty()) view_.showNotice(notice);
  view_.announce(spokenTurn(account_));
}

}  // namespace morvo
