/*
 * Reviews a played game one turn per timer tick and shows the growing result as a table, a chart
 * and a progress line. initDialog builds the table, chart and timer; each tick runs
 * reviewNextTurn, which has the reviewer do one turn and then has showReview refill everything
 * from the review so far. Selecting a row takes a separate path: showPositionAfter replays a
 * shortened copy of the game and hands the board to the caller's callback.
 */
#include "review_dlg.h"

#include <QHeaderView>
#include <algorithm>

#include "engine/review/review_chart.h"
#include "engine/review/review_table.h"
#include "engine/review/review_texts.h"
#include "engine/text_catalogue.h"
#include "res/resource.h"
#include "winlayer/dialog_commands.h"
#include "winlayer/zoomed_client.h"

namespace morvo {

namespace {

// The margins and the button's size, in the dialog's pixels.
constexpr int kMargin = 10;
constexpr int kProgressHeight = 14;
constexpr int kButtonWidth = 62;
constexpr int kButtonHeight = 23;
constexpr int kGap = 6;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// What a screen reader says for a row: each cell after its heading.
QString spokenRow(const std::array<std::string, kReviewColumnCount>& headings,
                  const ReviewRow& row) {
  QStringList parts;
  for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
    if (!row.cells[column].empty())
      parts << fromUtf8(headings[column]) + QLatin1Char(' ') + fromUtf8(row.cells[column]);
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

CReviewDlg::CReviewDlg(const PlayedGame& game, PositionShower showPosition,
                       const QWidget* gameWindow)
    : CDialog(IDD_REVIEW),
      game_(game),
      reviewer_(game),
      showPosition_(std::move(showPosition)),
      gameWindow_(gameWindow) {}

void CReviewDlg::bindControls(const CDataExchange& exchange) {
  exchange.bind(IDC_REVIEW_PROGRESS, progress_);
  exchange.bind(IDOK, okButton_);
}

bool CReviewDlg::initDialog() {
  CDialog::initDialog();
  // Only noted here; the window is moved after initDialog returns, once its size is known.
  placeBeside(gameWindow_);
  table_ = new QTableWidget(0, static_cast<int>(kReviewColumnCount), client());
  table_->setObjectName(QStringLiteral("reviewTable"));
  table_->setAccessibleName(window()->windowTitle());
  QStringList headings;
  for (const std::string& heading : reviewHeadings()) headings << fromUtf8(heading);
  table_->setHorizontalHeaderLabels(headings);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(table_, &QTableWidget::itemSelectionChanged, table_,
                   [this] { showPositionAfter(table_->currentRow()); });
  chart_ = new ReviewChartView(client());
  chart_->setObjectName(QStringLiteral("reviewChart"));
  timer_ = new QTimer(client());
  QObject::connect(timer_, &QTimer::timeout, client(), [this] { reviewNextTurn(); });
  // An interval of 0 fires whenever the event loop has no other events waiting, so the window
  // stays usable between turns. No tick comes until control is back in the event loop, so
  // showReview first shows the starting state.
  timer_->start(0);
  showReview();
  return true;
}

// The progress and the table across the top, the chart under the table and
// the button in the bottom right corner.
void CReviewDlg::onSize(QSize size) {
  auto* zoomed = qobject_cast<ZoomedClient*>(client());
  const int width = size.width() - 2 * kMargin;
  const int buttonTop = size.height() - kMargin - kButtonHeight;
  const int tableTop = kMargin + kProgressHeight + kGap;
  // The chart gets two fifths of the room between the progress and the button, but at least 80
  // pixels. At a height of 400, buttonTop is 367 and tableTop 30, so the chart gets 337 * 2 / 5 =
  // 134 and the table 191.
  const int chartHeight = std::max(80, (buttonTop - tableTop) * 2 / 5);
  const int chartTop = buttonTop - kGap - chartHeight;
  progress_.moveWindow(kMargin, kMargin, width, kProgressHeight);
  zoomed->place(table_, QRect(kMargin, tableTop, width, chartTop - kGap - tableTop));
  zoomed->place(chart_, QRect(kMargin, chartTop, width, chartHeight));
  okButton_.moveWindow(size.width() - kMargin - kButtonWidth, buttonTop, kButtonWidth,
                       kButtonHeight);
}

void CReviewDlg::reviewNextTurn() {
  reviewer_.reviewNextTurn();
  // Without this the zero-interval timer would go on firing and the table would be refilled
  // endlessly.
  if (reviewer_.done()) timer_->stop();
  showReview();
}

void CReviewDlg::showReview() {
  const std::vector<ReviewRow> rows = reviewRows(reviewer_.review());
  table_->setRowCount(static_cast<int>(rows.size()));
  const std::array<std::string, kReviewColumnCount> headings = reviewHeadings();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    fillRow(static_cast<int>(row), rows[row], headings);
  }
  table_->resizeColumnsToContents();
  chart_->setPoints(reviewChartPoints(reviewer_.review()), reviewer_.turnCount());
  // While the review runs, the text names the turn about to be reviewed: after 4 of 60 it is
  // filled in with 5 and 60. Once done it is empty.
  const std::string progress =
      reviewer_.done() ? std::string()
                       : translatedFilledIn(kReviewProgressFormat, "%d",
                                            {std::to_string(reviewer_.turnsReviewed() + 1),
                                             std::to_string(reviewer_.turnCount())});
  progress_.setWindowText(fromUtf8(progress));
}

void CReviewDlg::fillRow(int row, const ReviewRow& cells,
                         const std::array<std::string, kReviewColumnCount>& headings) {
  for (std::size_t column = 0; column < kReviewColumnCount; ++column) {
    auto* item = new QTableWidgetItem(fromUtf8(cells.cells[column]));
    QFont font = item->font();
    font.setBold(cells.biggestLoss);
    item->setFont(font);
    if (cells.biggestLoss) item->setForeground(QColor(0xa0, 0x10, 0x10));
    if (column == 0) item->setData(Qt::AccessibleTextRole, spokenRow(headings, cells));
    // The table owns the item and deletes the one it replaces, so refilling on each tick doesn't
    // leak.
    table_->setItem(row, static_cast<int>(column), item);
  }
}

void CReviewDlg::showPositionAfter(int row) {
  if (row < 0 || row >= static_cast<int>(game_.moves.size())) return;
  PlayedGame upTo = game_;
  // Row 0 is the position after the first move, so row n keeps n + 1 moves. The cut is made on a
  // copy because later selections need the full game_.
  upTo.moves.resize(static_cast<std::size_t>(row) + 1);
  GameRecord rec{};
  replayGame(upTo, rec);
  BoardSnapshot board = snapshotOf(rec);
  board.hintsShown = false;
  showPosition_(board);
}

}  // namespace morvo
