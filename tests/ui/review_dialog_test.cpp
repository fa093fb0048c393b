// The review of the game, from the Game menu: its rows, the position of a
// row shown on the board, the game's own back once it closes, and nothing of
// the game changed.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <random>

#include "each_catalogue.h"
#include "engine/move_play.h"
#include "engine/position_text.h"
#include "engine/review/game_review.h"
#include "engine/review/review_chart.h"
#include "engine/review/review_table.h"
#include "engine/review/review_texts.h"
#include "engine/text_catalogue.h"
#include "res/resource.h"
#include "tests/support/random_games.h"
#include "ui/review_chart_view.h"
#include "ui/winlayer/dialog_commands.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

constexpr int kReviewWaitMs = 60000;

QAction* reviewItem(ShownDialog& shown) {
  return shown.dialog().window()->findChild<QAction*>("ID_GAME_REVIEW");
}

// Plays the human's side by taps and Pass, at random, `moves` times or to
// the end of the game.
void playByTaps(ShownDialog& shown, unsigned seed, int moves) {
  std::mt19937 random(seed);
  for (int i = 0; i < moves && shown.label(IDC_RESULT)->text().trimmed().isEmpty(); ++i) {
    const PlayerCommand command = randomHumanCommand(shown.dialog().game(), random);
    if (command.kind == PlayerCommand::Kind::Pass) {
      click(shown.button(IDC_PASS));
    } else {
      shown.tap(command.square / 10, command.square % 10 - 1);
    }
  }
}

// The cell pictures by their board characters, as the window shows them.
std::string shownCells(const ShownDialog& shown) {
  std::string cells;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const QImage image = shown.cell(row, col)->picture().toImage();
      cells += image == bitmapImage(IDB_DARK)    ? kDarkChar
               : image == bitmapImage(IDB_LIGHT) ? kLightChar
               : image == bitmapImage(IDB_HINT)  ? kHintChar
                                                 : kEmptyChar;
    }
  }
  return cells;
}

std::string boardAfterTurn(const PlayedGame& game, std::size_t turn) {
  PlayedGame upTo = game;
  upTo.moves.resize(turn + 1);
  GameRecord rec{};
  replayGame(upTo, rec);
  return boardText(rec);
}

// Opens the review, waits for it to be made and hands its window to `look`,
// then closes it with its button.
bool withReview(ShownDialog& shown, const std::function<void(QWidget*)>& look) {
  return handleModal(
      [&] { reviewItem(shown)->trigger(); },
      [&](QWidget* window) {
        auto* progress = window->findChild<QLabel*>(QString::number(IDC_REVIEW_PROGRESS));
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->text().isEmpty(); }, kReviewWaitMs));
        look(window);
        click(window->findChild<QPushButton*>(QString::number(IDOK)));
      });
}

TEST(ReviewDialog, ItsItemActsOnceTheGameHasAMove) {
  ShownDialog shown;
  EXPECT_FALSE(reviewItem(shown)->isEnabled());
  shown.tap(3, 4);
  EXPECT_TRUE(reviewItem(shown)->isEnabled());
  shown.dialog().window()->findChild<QAction*>("ID_GAME_NEWGAME")->trigger();
  EXPECT_FALSE(reviewItem(shown)->isEnabled());
}

// A finished game: a row a turn, as the review's table has them, each named
// for a screen reader; a row chosen shows its position; closed, the game's
// board and everything of the game are as they were.
TEST(ReviewDialog, RowsShowTheirPositionsAndClosingBringsTheGameBack) {
  ShownDialog shown;
  playByTaps(shown, 5, 70);
  const PlayedGame game = shown.dialog().game().playedGame();
  const std::string gameBoard = boardText(shown.record());
  const std::string cellsBefore = shownCells(shown);
  const std::vector<ReviewRow> expected = reviewRows(reviewGame(game));
  bool checked = false;
  ASSERT_TRUE(withReview(shown, [&](QWidget* window) {
    auto* table = window->findChild<QTableWidget*>("reviewTable");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), static_cast<int>(game.moves.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
      for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
        EXPECT_EQ(table->item(row, static_cast<int>(column))->text().toStdString(),
                  expected[row].cells[column]);
      }
    }
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(table)->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), table->rowCount());
    const QString firstRow = cells->cellAt(0, 0)->text(QAccessible::Name);
    EXPECT_TRUE(firstRow.startsWith("Move 1, Player You, Played ")) << firstRow.toStdString();
    for (const int row : {0, table->rowCount() / 2, table->rowCount() - 1}) {
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                        table->visualItemRect(table->item(row, 2)).center());
      EXPECT_EQ(shownCells(shown), boardAfterTurn(game, static_cast<std::size_t>(row))) << row;
    }
    checked = true;
  }));
  EXPECT_TRUE(checked);
  EXPECT_EQ(shownCells(shown), cellsBefore);
  EXPECT_EQ(boardText(shown.record()), gameBoard);
  EXPECT_EQ(shown.dialog().game().playedGame(), game);
}

// During a game: beside the game's window, sized by the user, the chart
// with the review's points; the next reply is the one the game would give.
TEST(ReviewDialog, DuringAGameItSitsBesideResizesAndLeavesTheNextReply) {
  ShownDialog shown;
  playByTaps(shown, 9, 12);
  ShownDialog twin;
  playByTaps(twin, 9, 12);
  const PlayedGame game = shown.dialog().game().playedGame();
  ASSERT_TRUE(withReview(shown, [&](QWidget* window) {
    const QRect main = shown.dialog().window()->frameGeometry();
    EXPECT_FALSE(window->frameGeometry().intersects(main));
    EXPECT_EQ(window->frameGeometry().top(), main.top());
    auto* table = window->findChild<QTableWidget*>("reviewTable");
    auto* chart = window->findChild<ReviewChartView*>("reviewChart");
    ASSERT_TRUE(table && chart);
    const std::vector<ReviewChartPoint> points = reviewChartPoints(reviewGame(game));
    ASSERT_EQ(chart->points().size(), points.size());
    const QSize table0 = table->size();
    window->resize(window->size() + QSize(120, 200));
    QApplication::processEvents();
    EXPECT_GT(table->width(), table0.width());
    EXPECT_GT(table->height(), table0.height());
    EXPECT_TRUE(
        window->rect().contains(chart->geometry().translated(chart->parentWidget()->pos())));
  }));
  playByTaps(shown, 11, 6);
  playByTaps(twin, 11, 6);
  EXPECT_EQ(shown.dialog().game().playedGame(), twin.dialog().game().playedGame());
}

class TranslatedReview : public EachCatalogue {};

// Every text of the review in the language, none left in English but where
// the catalogue writes it so.
TEST_P(TranslatedReview, HeadingsAndCaptionAreTheCataloguesOwn) {
  ShownDialog shown;
  shown.tap(3, 4);
  ASSERT_TRUE(withReview(shown, [&](QWidget* window) {
    auto* table = window->findChild<QTableWidget*>("reviewTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), std::string(translated("Review Game")));
    const std::array<std::string, kReviewColumnCount> headings = reviewHeadings();
    for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
      EXPECT_EQ(table->horizontalHeaderItem(static_cast<int>(column))->text().toStdString(),
                headings[column]);
    }
    EXPECT_NE(headings[0], kReviewMoveHeading) << GetParam().toStdString();
  }));
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TranslatedReview, testing::ValuesIn(catalogueNames()),
                         catalogueTestName);

}  // namespace
}  // namespace morvo::test
