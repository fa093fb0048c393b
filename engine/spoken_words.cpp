/*
 * Turns the account of a turn into the full text for a screen reader and into a shorter notice.
 * opening() words the first part and tells whether the account ends there; if not, spokenTurn()
 * adds the computer's move or pass, the scores, and then the result or the call to pass.
 * noticeOfTurn() keeps only refusals and passes. A message already in the account replaces the
 * full text and leaves the notice empty.
 */
#include "spoken_words.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

#include "position_text.h"
#include "spoken_texts.h"
#include "text_catalogue.h"

namespace morvo {

namespace {

std::string filledIn(std::string_view english, std::initializer_list<std::string_view> values) {
  return translatedFilledIn(english, "%s", values);
}

std::string_view cellWords(CellShown cell) {
  switch (cell) {
    case CellShown::Dark: return translated(kSpokenDarkDisc);
    case CellShown::Light: return translated(kSpokenLightDisc);
    case CellShown::Hint: return translated(kSpokenPlayableSquare);
    case CellShown::Empty: break;
  }
  // Reached by Empty through its break, so the function returns words even for a value that
  // matches no case.
  return translated(kSpokenEmptySquare);
}

// What was loaded: a game of one move in words of its own ("1 move"),
// any other count filled in ("%d moves").
std::string gameLoaded(const TurnAccount& account) {
  const bool oneMove = account.movesLoaded == 1;
  const char* text = nullptr;
  // The result is tested first, so a finished game is told as over whatever `computerToMove` says.
  // A count of 0 takes the plural wording, "0 moves".
  if (!account.result.empty()) {
    text = oneMove ? kSpokenGameLoadedOneMoveOver : kSpokenGameLoadedOverFormat;
  } else if (account.computerToMove) {
    text = oneMove ? kSpokenGameLoadedOneMoveComputerToMove : kSpokenGameLoadedComputerToMoveFormat;
  } else {
    text = oneMove ? kSpokenGameLoadedOneMoveHumanToMove : kSpokenGameLoadedHumanToMoveFormat;
  }
  return translatedFilledIn(text, "%d", {std::to_string(account.movesLoaded)});
}

// The squares of `squares`, in reading order, joined as a list.
std::string squareList(std::vector<int> squares) {
  // The list was taken by value, so sorting it leaves the account's own order as it was.
  std::sort(squares.begin(), squares.end());
  std::string list;
  for (const int square : squares) {
    if (!list.empty()) list += translated(kSpokenSquareSeparator);
    list += squareName(square);
  }
  return list;
}

std::string hintSentence(const TurnAccount& account) {
  // An empty subject means that the hint is to pass.
  const std::string move =
      account.subject.empty() ? std::string(translated(kSpokenHintPass)) : account.subject;
  // No margin means that the outcome is not known, which differs from a margin of 0, a draw.
  if (!account.hintMargin) return filledIn(kSpokenHintFormat, {move});
  const int margin = *account.hintMargin;
  if (margin == 0) return filledIn(kSpokenHintDrawsFormat, {move});
  // The sign picks the wording and is then dropped: -6 becomes "loses by 6", 6 becomes "wins by
  // 6".
  return filledIn(margin > 0 ? kSpokenHintWinsFormat : kSpokenHintLosesFormat,
                  {move, std::to_string(margin > 0 ? margin : -margin)});
}

// The first part of the account, and whether the command stopped there.
std::pair<std::string, bool> opening(const TurnAccount& account) {
  using Opening = TurnAccount::Opening;
  // True goes with the parts that stand alone: a level, a refusal, a hint, or nothing to take back
  // or redo. After the others the scores still have to be told, so they return false.
  switch (account.opening) {
    case Opening::Level: return {filledIn(kSpokenLevelFormat, {account.subject}), true};
    case Opening::SquareRefused:
      return {filledIn(kSpokenSquareRefusedFormat, {account.subject}), true};
    case Opening::PassRefused: return {std::string(translated(kSpokenPassRefused)), true};
    case Opening::HumanMove: return {filledIn(kSpokenHumanMoveFormat, {account.subject}), false};
    case Opening::HumanPass: return {std::string(translated(kSpokenHumanPass)), false};
    case Opening::ComputerOpens: return {std::string(translated(kSpokenComputerOpens)), false};
    case Opening::GameLoaded: return {gameLoaded(account), false};
    case Opening::HumanMoveTakenBack:
      return {filledIn(kSpokenMoveTakenBackFormat, {account.subject}), false};
    case Opening::HumanPassTakenBack: return {std::string(translated(kSpokenPassTakenBack)), false};
    case Opening::NewGameTakenBack:
      return {std::string(translated(kSpokenNewGameTakenBack)), false};
    case Opening::SwapSidesTakenBack:
      return {std::string(translated(kSpokenSwapSidesTakenBack)), false};
    case Opening::NothingToTakeBack:
      return {std::string(translated(kSpokenNothingToTakeBack)), true};
    case Opening::NothingToRedo: return {std::string(translated(kSpokenNothingToRedo)), true};
    case Opening::Hint: return {hintSentence(account), true};
    case Opening::NoHint: return {std::string(translated(kSpokenNoHint)), true};
    case Opening::NewGame: break;
  }
  return {std::string(translated(kSpokenNewGame)), false};
}

bool endsInFullWidthStop(std::string_view sentence) {
  // Whole strings are compared, not last characters, since each of these stops takes several bytes
  // in UTF-8.
  return std::any_of(std::begin(kFullWidthStops), std::end(kFullWidthStops),
                     [sentence](std::string_view stop) { return sentence.ends_with(stop); });
}

}  // namespace

std::string spokenCellName(const BoardSnapshot& board, int row, int col) {
  return filledIn(kSpokenCellFormat,
                  {squareName(squareIndex(row, col)), cellWords(board.at(row, col))});
}

// A human move with its reply gives, for example, "You played d3. Morvo played c3, turning d4.
// Morvo: 3, You: 3."
std::string spokenTurn(const TurnAccount& account) {
  if (!account.message.empty()) return account.message;
  auto [first, complete] = opening(account);
  if (complete) return first;
  std::string sentence = std::move(first);
  const auto add = [&sentence](std::string_view part) {
    // The test reads the text built so far, already translated, so the separator follows the
    // language of the part before it.
    if (!endsInFullWidthStop(sentence)) sentence += kSpokenPartSeparator;
    sentence += part;
  };
  // Square 0 stands for no computer move; only then is a pass looked for.
  if (account.computerMove != 0) {
    add(filledIn(kSpokenComputerMoveFormat,
                 {squareName(account.computerMove), squareList(account.computerFlips)}));
  } else if (account.computerPassed) {
    add(translated(kSpokenComputerPass));
  }
  add(filledIn(kSpokenScoresFormat, {account.computerScore, account.humanScore}));
  // A result outranks the call to pass, since nobody has to press Pass once the game is over.
  if (!account.result.empty()) {
    add(filledIn(kSpokenResultFormat, {account.result}));
  } else if (account.humanMustPass) {
    add(translated(kSpokenHumanMustPass));
  }
  return sentence;
}

std::string noticeOfTurn(const TurnAccount& account) {
  using Opening = TurnAccount::Opening;
  if (!account.message.empty()) return {};
  // For a refusal the notice is the same sentence that spokenTurn() gives.
  if (account.opening == Opening::SquareRefused || account.opening == Opening::PassRefused) {
    return opening(account).first;
  }
  std::string notice;
  const auto add = [&notice](std::string_view part) {
    if (!notice.empty()) notice += kSpokenPartSeparator;
    notice += part;
  };
  if (account.computerPassed) add(translated(kSpokenComputerPass));
  // The two passes are tested separately, so the result has to be checked here to keep a finished
  // game from asking for a pass. With neither pass the notice stays empty.
  if (account.humanMustPass && account.result.empty()) add(translated(kSpokenHumanMustPass));
  return notice;
}

}  // namespace morvo
