// Taps on the board and on the labels.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <map>
#include <vector>

#include "othello_layout.h"
#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

TEST(Taps, EveryCellReportsItsRowAndColumn) {
  ShownDialog shown;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      shown.tap(row, col);
      EXPECT_EQ(shown.record().clickRow, row);
      EXPECT_EQ(shown.record().clickCol, col);
    }
  }
}

TEST(Taps, ALegalTapPlaysAndTheComputerAnswers) {
  ShownDialog shown;
  shown.tap(3, 4);
  EXPECT_EQ(shown.record().moveNumber, 2);
  EXPECT_EQ(shown.record().board[squareIndex(3, 4)], CELL_HUMAN);
  EXPECT_EQ(shown.cell(3, 4)->picture().toImage(), bitmapImage(IDB_DARK));
  const int discs = shown.record().computerDiscs + shown.record().humanDiscs;
  EXPECT_EQ(discs, 6);
}

TEST(Taps, AnIllegalTapChangesNothing) {
  ShownDialog shown;
  shown.tap(3, 3);
  EXPECT_EQ(shown.record().moveNumber, 0);
  EXPECT_EQ(shown.cell(3, 3)->picture().toImage(), bitmapImage(IDB_EMPTY));
}

TEST(Taps, ATapOnALabelDoesNothing) {
  ShownDialog shown;
  shown.tap(1, 1);  // leaves a known click position in the record
  for (const QRect& rect :
       {layout::kComputerScore, layout::kHumanScore, layout::kResult, layout::kLevel}) {
    clickAt(shown.client(), rect.center());
    EXPECT_EQ(shown.record().clickRow, 1);
    EXPECT_EQ(shown.record().clickCol, 1);
  }
  EXPECT_EQ(shown.record().moveNumber, 0);
  EXPECT_EQ(shown.label(IDC_COMPUTER_SCORE)->text(), "Morvo: 2");
}

TEST(Taps, ClicksByPositionLandOnTheCellUnderThePointer) {
  ShownDialog shown(2);
  // The shared frame column at x = 196 belongs to the later cell, column 8.
  clickAt(shown.client(), QPoint(196 * 2, 200 * 2));
  EXPECT_EQ(shown.record().clickRow, 8);
  EXPECT_EQ(shown.record().clickCol, 8);
  clickAt(shown.client(), QPoint(195 * 2 + 1, 200 * 2));
  EXPECT_EQ(shown.record().clickCol, 7);
}

// Records what each watched cell showed whenever it was painted.
class PaintLog : public QObject {
 public:
  void watch(PictureControl* cell) { cell->installEventFilter(this); }
  const std::vector<QImage>& paintsOf(PictureControl* cell) { return paints_[cell]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* cell = static_cast<PictureControl*>(watched);
      paints_[cell].push_back(cell->picture().toImage());
    }
    return false;
  }

 private:
  std::map<PictureControl*, std::vector<QImage>> paints_;
};

TEST(Taps, TheHumansMoveIsPaintedBeforeTheComputerReplies) {
  ShownDialog shown;
  PaintLog log;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) log.watch(shown.cell(row, col));
  }
  shown.tap(3, 4);  // returns after the computer's reply
  const int reply = shown.record().chosenSquare;
  ASSERT_EQ(shown.record().board[reply], CELL_COMPUTER);
  // The square of the reply was painted empty, without a hint dot, while
  // the computer was still to move, and then with its disc.
  const std::vector<QImage>& paints = log.paintsOf(shown.cell(squareRow(reply), squareCol(reply)));
  ASSERT_GE(paints.size(), 2u);
  EXPECT_EQ(paints.front(), bitmapImage(IDB_EMPTY));
  EXPECT_EQ(paints.back(), bitmapImage(IDB_LIGHT));
}

}  // namespace
}  // namespace morvo::test
