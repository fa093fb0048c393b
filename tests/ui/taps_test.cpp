// Taps on the board and on the labels.

#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "engine/position_text.h"
#include "res/resource.h"
#include "ui/othello_layout.h"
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

// Records, in order, every paint of the watched cells and labels, with
// what each showed: a label its text, a cell the name of its bitmap.
class PaintLog : public QObject {
 public:
  struct Paint {
    QObject* control;
    QString shown;
  };

  void watch(QObject* control) { control->installEventFilter(this); }
  const std::vector<Paint>& paints() const { return paints_; }
  // The position of the first paint of `control` showing `shown`, or -1.
  int find(QObject* control, const QString& shown) const {
    for (std::size_t i = 0; i < paints_.size(); ++i) {
      if (paints_[i].control == control && paints_[i].shown == shown) return static_cast<int>(i);
    }
    return -1;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) paints_.push_back({watched, shownBy(watched)});
    return false;
  }

 private:
  static QString shownBy(QObject* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    const QImage image = static_cast<PictureControl*>(control)->picture().toImage();
    const std::pair<int, const char*> bitmaps[] = {
        {IDB_DARK, "dark"}, {IDB_LIGHT, "light"}, {IDB_EMPTY, "empty"}, {IDB_HINT, "hint"}};
    for (const auto& [id, name] : bitmaps) {
      if (image == bitmapImage(id)) return name;
    }
    return "?";
  }

  std::vector<Paint> paints_;
};

// The tap's handler plays the human's move, shows it, searches and shows
// the computer's reply; the human's move must be on the screen before the
// search, not only once the handler returns.
TEST(Taps, TheHumansMoveIsPaintedBeforeTheComputerReplies) {
  ShownDialog shown;
  PaintLog log;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) log.watch(shown.cell(row, col));
  }
  QLabel* humanScore = shown.label(IDC_HUMAN_SCORE);
  log.watch(humanScore);
  shown.tap(3, 4);  // returns after the computer's reply
  const int reply = shown.record().chosenSquare;
  ASSERT_EQ(shown.record().board[reply], CELL_COMPUTER);
  PictureControl* replyCell = shown.cell(squareRow(reply), squareCol(reply));
  const int replyShown = log.find(replyCell, "light");
  ASSERT_NE(replyShown, -1);
  // The square of the reply was painted empty, without a hint dot, while the
  // computer was still to move; so was the human's new disc and its score.
  EXPECT_NE(log.find(replyCell, "empty"), -1);
  EXPECT_LT(log.find(replyCell, "empty"), replyShown);
  EXPECT_LT(log.find(shown.cell(3, 4), "dark"), replyShown);
  EXPECT_NE(log.find(humanScore, "You: 4"), -1);
  EXPECT_LT(log.find(humanScore, "You: 4"), replyShown);
}

// At Grand Master these moves bring Morvo to a pass while the human can
// still play b1: the board shows the dot there, and Pass does nothing.
TEST(Taps, AfterTheComputersPassTheHumansMovesAreDrawn) {
  ShownDialog shown;
  shown.dialog().window()->findChild<QAction*>("ID_LEVEL_GRANDMASTER")->trigger();
  for (const char* move :
       {"d3", "e6", "f6", "c3", "c4", "f4", "c2", "b3", "a4", "b5", "a2", "e7", "f2", "e2", "e1",
        "b2", "c8", "g5", "c7", "h4", "f8", "h7", "a8", "h2", "g7", "g2", "d8", "g1", "g8", "a7"}) {
    const int square = *squareFromName(move);
    shown.tap(squareRow(square), squareCol(square));
  }
  ASSERT_EQ(shown.record().computerPassed, 1);
  EXPECT_EQ(shown.cell(1, 2)->picture().toImage(), bitmapImage(IDB_HINT));
  const int moves = shown.record().moveNumber;
  click(shown.button(IDC_PASS));
  EXPECT_EQ(shown.record().moveNumber, moves);
}

}  // namespace
}  // namespace morvo::test
