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
#include "move_play.h"
#include "player_command_words.h"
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
  const std::string format(translated(english));
  char text[128];
  std::snprintf(text, sizeof text, format.c_str(), count);
  return text;
}

[[maybe_unused]] bool discCountersMatchBoard(const GameRecord& rec) {
  GameRecord counted = rec;
  countDiscs(counted);
  return counted.computerDiscs == rec.computerDiscs && counted.humanDiscs == rec.humanDiscs &&
         counted.moveNumber == rec.moveNumber;
}

bool boardIsSettled(const GameRecord& rec) {
  return rec.computerDiscs + rec.humanDiscs == kBoardSquares || rec.computerDiscs == 0 ||
         rec.humanDiscs == 0;
}

}  // namespace

void computeHints(GameRecord& rec) {
  for (int& flag : rec.hint) flag = 0;
  if (rec.hintsOff) return;
  forEachHumanMove(rec, [&rec](int row, int col) { rec.hint[hintIndex(row, col)] = 1; });
}

OthelloGame::OthelloGame(GameView& view) : view_(view) {}

void OthelloGame::start() {
  level_ = kStartLevel;
  rec_.gates = levelGates(level_);
  resetGame(rec_);
  showScores();
  view_.setLabelText(Label::Level, shownLevelName(level_));
  redrawBoard();
}

void OthelloGame::applyLevel(Level level) {
  const std::string name = shownLevelName(level);
  beginTurn(TurnAccount::Opening::Level, name);
  level_ = level;
  rec_.gates = levelGates(level);
  view_.setLabelText(Label::Level, name);
  announceTurn();
}

void OthelloGame::onCellClicked(int row, int col) {
  beginTurn(TurnAccount::Opening::SquareRefused, squareName(squareIndex(row, col)));
  rec_.clickRow = row;
  rec_.clickCol = col;
  playHumanMove();
  if (rec_.humanMoved == 1) {
    account_.opening = TurnAccount::Opening::HumanMove;
    computerTurn();
  }
  announceTurn();
}

void OthelloGame::onPass() {
  if (rec_.humanMustPass != 1) {
    beginTurn(TurnAccount::Opening::PassRefused);
  } else {
    beginTurn(TurnAccount::Opening::HumanPass);
    applyLateGameWeights(rec_);
    computerTurn();
  }
  announceTurn();
}

void OthelloGame::onNewGame() {
  beginTurn(TurnAccount::Opening::NewGame);
  resetGame(rec_);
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
  const bool starting = rec_.board[squareIndex(5, 5)] == CELL_COMPUTER;
  const int diagonal = starting ? CELL_HUMAN : CELL_COMPUTER;
  rec_.board[squareIndex(4, 4)] = diagonal;
  rec_.board[squareIndex(5, 5)] = diagonal;
  rec_.board[squareIndex(4, 5)] = opponentOf(diagonal);
  rec_.board[squareIndex(5, 4)] = opponentOf(diagonal);
  redrawBoard();
  computerTurn();
  announceTurn();
}

void OthelloGame::playHumanMove() {
  rec_.humanMoved = 0;
  const int square = squareIndex(rec_.clickRow, rec_.clickCol);
  if (rec_.board[square] > CELL_EMPTY) return;
  rec_.probe = square;
  scanMove(rec_, CELL_HUMAN);
  if (rec_.flipNext == 1) return;
  const int n = rec_.flipNext - 1;
  rec_.flipNext = n;
  rec_.humanMoved = 1;
  playGameMove(rec_, square, CELL_HUMAN, rec_.flips, n);
  rec_.hintsOff = 1;
  redrawBoard();
  rec_.hintsOff = 0;
  rec_.humanMustPass = 0;
  assert(discCountersMatchBoard(rec_));
}

bool OthelloGame::gameIsOver() const {
  return (rec_.humanMustPass == 1 && rec_.computerPassed == 1) || boardIsSettled(rec_);
}

void OthelloGame::computerTurn() {
  showScores();
  selectEvalMode(rec_);
  if (gameIsOver()) {
    showResult();
    return;
  }
  prepareSearch(rec_);
  rec_.computerPassed = 0;
  [[maybe_unused]] const std::array<int, kMailboxSize> boardBefore = std::to_array(rec_.board);
  searchComputerMove(rec_);
  assert(std::ranges::equal(rec_.board, boardBefore));
  if (rec_.chosenSquare == 0) {
    if (rec_.humanMustPass == 1) {
      showResult();
      return;
    }
    rec_.computerPassed = 1;
    account_.computerPassed = true;
    updateHumanMustPass(rec_);
    return;
  }
  playChosenMove(rec_);
  account_.computerMove = rec_.chosenSquare;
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
  view_.showBoard(snapshotOf(rec_));
}

void OthelloGame::showScores() {
  account_.computerScore = formatCount(kComputerScoreFormat, rec_.computerDiscs);
  account_.humanScore = formatCount(kHumanScoreFormat, rec_.humanDiscs);
  view_.setLabelText(Label::ComputerScore, account_.computerScore);
  view_.setLabelText(Label::HumanScore, account_.humanScore);
}

void OthelloGame::showResult() {
  const char* english = rec_.computerDiscs > rec_.humanDiscs   ? kComputerWins
                        : rec_.computerDiscs < rec_.humanDiscs ? kHumanWins
                                                               : kTie;
  account_.result = translated(english);
  view_.setLabelText(Label::Result, account_.result);
}

void OthelloGame::beginTurn(TurnAccount::Opening opening, std::string subject) {
  account_ = TurnAccount{};
  account_.opening = opening;
  account_.subject = std::move(subject);
}

void OthelloGame::announceTurn() {
  account_.humanMustPass = rec_.humanMustPass == 1;
  if (const std::string notice = noticeOfTurn(account_); !notice.empty()) view_.showNotice(notice);
  view_.announce(spokenTurn(account_));
}

std::optional<PlayerCommand> playerCommandFromWord(std::string_view word) {
  using Kind = PlayerCommand::Kind;
  if (word.size() == 2) {
    const char column = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (const auto square = squareFromName(std::string{column, word[1]})) {
      return PlayerCommand{Kind::Cell, *square};
    }
  }
  if (word == kPassWord) return PlayerCommand{Kind::Pass};
  if (word == kNewGameWord) return PlayerCommand{Kind::NewGame};
  if (word == kSwapSidesWord) return PlayerCommand{Kind::SwapSides};
  return std::nullopt;
}

void runPlayerCommand(OthelloGame& game, const PlayerCommand& command) {
  switch (command.kind) {
    case PlayerCommand::Kind::Cell:
      game.onCellClicked(squareRow(command.square), squareCol(command.square));
      break;
    case PlayerCommand::Kind::Pass: game.onPass(); break;
    case PlayerCommand::Kind::NewGame: game.onNewGame(); break;
    case PlayerCommand::Kind::SwapSides: game.onSwapSides(); break;
  }
}

bool isPlayerCommand(std::string_view word) { return playerCommandFromWord(word).has_value(); }

bool runPlayerCommand(OthelloGame& game, std::string_view word) {
  const std::optional<PlayerCommand> command = playerCommandFromWord(word);
  if (command) runPlayerCommand(game, *command);
  return command.has_value();
}

bool isCommandWord(std::string_view word) {
  return levelFromKeyword(word).has_value() || isPlayerCommand(word);
}

bool runCommandWord(OthelloGame& game, std::string_view word) {
  if (const std::optional<Level> level = levelFromKeyword(word)) {
    game.applyLevel(*level);
    return true;
  }
  return runPlayerCommand(game, word);
}

}  // namespace morvo
