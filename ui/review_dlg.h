#pragma once

#include <QPointer>
#include <QSize>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "engine/board_snapshot.h"
#include "engine/played_game.h"
#include "engine/review/game_review.h"
#include "engine/review/review_table.h"
#include "review_chart_view.h"
#include "winlayer/controls.h"
#include "winlayer/dialog.h"

namespace morvo {

// The review of the game, beside the game's window: a table with a row for
// each turn and the line chart under it, filled in turn by turn while the
// review is made, with its progress above. Choosing a row shows the
// position after that turn through `showPosition`; the game is only read.
class CReviewDlg : public CDialog {
 public:
  using PositionShower = std::function<void(const BoardSnapshot& board)>;
  // Shown beside `gameWindow`.
  CReviewDlg(const PlayedGame& game, PositionShower showPosition, const QWidget* gameWindow);

  bool reviewDone() const { return reviewer_.done(); }
  QTableWidget* table() const { return table_; }
  ReviewChartView* chart() const { return chart_; }

 protected:
  void bindControls(const CDataExchange& exchange) override;
  bool initDialog() override;
  void onSize(QSize size) override;

 private:
  void reviewNextTurn();
  void showReview();
  void fillRow(int row, const ReviewRow& cells,
               const std::array<std::string, kReviewColumnCount>& headings);
  void showPositionAfter(int row);

  PlayedGame game_;
  GameReviewer reviewer_;
  PositionShower showPosition_;
  QPointer<const QWidget> gameWindow_;
  CStatic progress_;
  CButton okButton_;
  QPointer<QTableWidget> table_;
  QPointer<ReviewChartView> chart_;
  QPointer<QTimer> timer_;
};

}  // namespace morvo
