// The review of the page's game for the page's panel: made one turn at a
// time, so that the page can show how far it has come, then handed over as
// JSON with everything the panel shows: the table's headings and rows, the
// board after each turn, the chart's points and the texts of its key.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/played_game.h"
#include "engine/position_text.h"
#include "engine/review/game_review.h"
#include "engine/review/review_chart.h"
#include "engine/review/review_table.h"
#include "engine/review/review_texts.h"
#include "engine/text_catalogue.h"
#include "json_text.h"
#include "page_game.h"

namespace morvo::web {
namespace {

// One thread: the module's threads come from a pool that the search
// fills, and a thread beyond it cannot start while the worker waits for it.
// A table within the module's memory beside the search's.
morvo::SolverSettings pageReviewSettings() {
  morvo::SolverSettings settings;
  settings.threads = 1;
  settings.tableMegabytes = 16;
  return settings;
}

std::unique_ptr<GameReviewer> reviewer;
std::string handedOver;

template <typename Texts>
std::string jsonStrings(const Texts& texts) {
  std::vector<std::string> items;
  for (const std::string& text : texts) items.push_back(jsonString(text));
  return jsonArray(items);
}

// The board after each turn of `game`, in the session's notation.
std::vector<std::string> boardsAfterEachTurn(const PlayedGame& game) {
  std::vector<std::string> boards;
  PlayedGame upTo = game;
  for (std::size_t turns = 1; turns <= game.moves.size(); ++turns) {
    upTo.moves.assign(game.moves.begin(), game.moves.begin() + static_cast<long>(turns));
    GameRecord rec{};
    replayGame(upTo, rec);
    boards.push_back(boardText(rec));
  }
  return boards;
}

std::string rowsJson(const GameReview& review, const PlayedGame& game) {
  const std::vector<std::string> boards = boardsAfterEachTurn(game);
  std::vector<std::string> rows;
  const std::vector<ReviewRow> table = reviewRows(review);
  for (std::size_t i = 0; i < table.size(); ++i) {
    rows.push_back(jsonObject({jsonMember("cells", jsonStrings(table[i].cells)),
                               jsonMember("biggestLoss", jsonBool(table[i].biggestLoss)),
                               jsonMember("board", jsonString(boards[i]))}));
  }
  return jsonArray(rows);
}

std::string chartJson(const GameReview& review) {
  std::vector<std::string> points;
  for (const ReviewChartPoint& point : reviewChartPoints(review)) {
    points.push_back(jsonObject({jsonMember("turn", std::to_string(point.turn)),
                                 jsonMember("value", std::to_string(point.value)),
                                 jsonMember("exact", jsonBool(point.exact)),
                                 jsonMember("biggestLoss", jsonBool(point.biggestLoss))}));
  }
  return jsonArray(points);
}

}  // namespace
}  // namespace morvo::web

extern "C" {

// Begins the review of the game as it stands; returns its number of turns.
EMSCRIPTEN_KEEPALIVE int morvo_review_start() {
  using namespace morvo::web;
  reviewer = std::make_unique<morvo::GameReviewer>(pageGame().playedGame(), pageReviewSettings());
  return static_cast<int>(reviewer->turnCount());
}

// Reviews the next turn; returns the turns reviewed so far.
EMSCRIPTEN_KEEPALIVE int morvo_review_next() {
  morvo::web::reviewer->reviewNextTurn();
  return static_cast<int>(morvo::web::reviewer->turnsReviewed());
}

// "Reviewing move 3 of 40", in the player's language.
EMSCRIPTEN_KEEPALIVE const char* morvo_review_progress() {
  using namespace morvo::web;
  handedOver = morvo::translatedFilledIn(
      morvo::kReviewProgressFormat, "%d",
      {std::to_string(reviewer->turnsReviewed() + 1), std::to_string(reviewer->turnCount())});
  return handedOver.c_str();
}

// The finished review: {"headings":[...],"rows":[{"cells":[...],"biggestLoss":b,
// "board":BOARD after the turn}],"chart":[{"turn":i,"value":v,"exact":b,"biggestLoss":b}],
// "texts":{"exact":...,"search":...}}.
EMSCRIPTEN_KEEPALIVE const char* morvo_review_json() {
  using namespace morvo::web;
  const morvo::GameReview& review = reviewer->review();
  const std::string texts =
      jsonObject({jsonMember("exact", jsonString(morvo::translated(morvo::kReviewChartExact))),
                  jsonMember("search", jsonString(morvo::translated(morvo::kReviewChartSearch)))});
  const auto headings = morvo::reviewHeadings();
  handedOver = jsonObject({jsonMember("headings", jsonStrings(headings)),
                           jsonMember("rows", rowsJson(review, pageGame().playedGame())),
                           jsonMember("chart", chartJson(review)), jsonMember("texts", texts)});
  return handedOver.c_str();
}
}
