#include "othello_dlg.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <string>

#include "about_dlg.h"
#include "board_focus.h"
#include "engine/review/game_review.h"
#include "engine/spoken_texts.h"
#include "engine/spoken_words.h"
#include "engine/text_catalogue.h"
#include "game_clipboard.h"
#include "high_contrast_cells.h"
#include "input_watch.h"
#include "keyboard_focus_mark.h"
#include "layout/menu_commands.h"
#include "look_settings.h"
#include "othello_layout.h"
#include "res/resource.h"
#include "review_dlg.h"
#include "winlayer/resources.h"
#include "winlayer/zoomed_client.h"

namespace morvo {

namespace {

// The picture of `cell` in the look chosen: its bitmap `id`, or drawn.
QPixmap cellPicture(CellShown cell, int id) {
  return lookSettings().highContrast ? highContrastCell(cell) : loadBitmap(id);
}

}  // namespace

COthelloDlg::COthelloDlg()
    : CDialog(IDD_MAIN_DIALOG),
      darkBitmap_(cellPicture(CellShown::Dark, IDB_DARK)),
      lightBitmap_(cellPicture(CellShown::Light, IDB_LIGHT)),
      emptyBitmap_(cellPicture(CellShown::Empty, IDB_EMPTY)),
      hintBitmap_(cellPicture(CellShown::Hint, IDB_HINT)) {
  appIcon_ = loadIcon(IDR_MAINFRAME);
}

COthelloDlg::~COthelloDlg() = default;

// Every command but the front end's own runs in the game by its word, as on
// the page and in a session.
bool COthelloDlg::handleCommand(int id) {
  const std::optional<std::string> word = layout::commandWordOf(id);
  if (!word) return false;
  bringToRest();
  if (*word == layout::kAboutWord) {
    onAbout();
  } else if (*word == layout::kReviewWord) {
    onReview();
  } else if (*word == layout::kCopyGameWord) {
    copyGameToClipboard(game_);
    announce(std::string(translated(kSpokenGameCopied)));
  } else if (*word == layout::kShowLastMoveWord) {
    toggleLastMove();
  } else {
    if (*word == layout::kPasteGameWord) {
      pasteGameFromClipboard(game_);
    } else {
      runCommandWord(game_, *word);
    }
    checkLevelInForce();
    enableCommandsThatAct();
    motion_->commandEnded();
    if (!motion_->running()) showPendingNotice();
  }
  return true;
}

void COthelloDlg::bindControls(const CDataExchange& exchange) {
  exchange.bind(IDC_PASS, passButton_);
  exchange.bind(IDC_LEVEL, levelLabel_);
  exchange.bind(IDC_RESULT, resultLabel_);
  exchange.bind(IDC_HUMAN_SCORE, humanScoreLabel_);
  exchange.bind(IDC_COMPUTER_SCORE, computerScoreLabel_);
  // Keeps cells_ in the order of the ids, row by row, which cellIndex and BoardFocus both count
  // on.
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
    exchange.bind(IDC_CELL_FIRST + i, cells_[i]);
  }
}

bool COthelloDlg::initDialog() {
  CDialog::initDialog();
  setIcon(appIcon_, true);
  setIcon(appIcon_, false);
  centerWindow();
  placeControls();
  std::array<QWidget*, 64> cells{};
  std::transform(cells_.begin(), cells_.end(), cells.begin(),
                 [](const CStatic& cell) { return cell.widget(); });
  boardFocus_ = new BoardFocus(cells, client());
  motion_ = new BoardMotion([this](const WindowPicture& picture, const CellMarks& marks,
                                   double strength) { paintPicture(picture, marks, strength); },
                            client());
  motion_->setEnabled(lookSettings().motion);
  QObject::connect(motion_, &BoardMotion::rested, client(), [this] { showPendingNotice(); });
  new InputWatch([this] { bringToRest(); }, client());
  new KeyboardFocusMark(passButton_.widget());
  game_.start();
  insertMenuBar(IDR_MAINMENU);
  checkLevelInForce();
  enableCommandsThatAct();
  // Left to itself the window would give the focus to the first tab stop,
  // the board, and show its frame to a player who never touches the keys.
  passButton_.setFocus();
  return true;
}

// The check mark on the level in force: the first level from the start,
// then the level last chosen.
void COthelloDlg::checkLevelInForce() {
  const layout::IdRange items = layout::levelMenuRange();
  if (const std::optional<int> item = layout::levelMenuCommand(game_.level())) {
    checkMenuRadioItem(items.first, items.last, *item);
  }
}

// Take Back and Redo are disabled while there is nothing to take back or
// redo, and Review Game while the game has no move to review.
void COthelloDlg::enableCommandsThatAct() {
  for (const layout::MenuCommand& command : layout::menuCommands()) {
    const bool acts = command.word == layout::kReviewWord ? canReview(game_.playedGame())
                                                          : isCommandAvailable(game_, command.word);
    enableMenuItem(command.id, acts);
  }
}

void COthelloDlg::placeControls() {
  const auto place = [](CWnd& control, const QRect& rect) {
    control.moveWindow(rect.x(), rect.y(), rect.width(), rect.height());
  };
  // The rectangles are in layout pixels; the zoom is applied further down, by the client that
  // holds the controls.
  place(computerScoreLabel_, layout::kComputerScore);
  place(humanScoreLabel_, layout::kHumanScore);
  place(resultLabel_, layout::kResult);
  place(levelLabel_, layout::kLevel);
  place(passButton_, layout::kPass);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) place(cells_[cellIndex(row, col)], layout::cell(row, col));
  }
}

// Painted at once, like the board (see showBoard).
void COthelloDlg::setLabelText(Label label, const std::string& text) {
  picture_.label(label) = QString::fromStdString(text);
  motion_->show(picture_);
}

CStatic& COthelloDlg::labelControl(Label label) {
  switch (label) {
    case Label::ComputerScore: return computerScoreLabel_;
    case Label::HumanScore: return humanScoreLabel_;
    case Label::Result: return resultLabel_;
    case Label::Level: break;
  }
  // Level leaves the switch and ends here, so the function returns a label on each path.
  return levelLabel_;
}

// The engine shows the human's move and its scores and then searches for
// the computer's reply within the same tap, so labels and board are painted
// right away, but for the reply that the motion keeps for its beat. The
// cells' names tell the screen reader the board as it is, at once.
void COthelloDlg::showBoard(const BoardSnapshot& board) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      cells_[cellIndex(row, col)].setAccessibleName(
          QString::fromStdString(spokenCellName(board, row, col)));
    }
  }
  picture_.board = board;
  motion_->show(picture_);
}

void COthelloDlg::paintPicture(const WindowPicture& picture, const CellMarks& marks,
                               double strength) {
  for (int i = 0; i < static_cast<int>(picture.labels.size()); ++i) {
    if (picture.labels[i]) labelControl(static_cast<Label>(i)).setWindowText(*picture.labels[i]);
  }
  if (picture.board) {
    // The marker of the last move is drawn only while no mark of a reply is.
    const int lastMove = showLastMove_ && strength == 0 ? picture.board->lastComputerMove : -1;
    for (int i = 0; i < kBoardSquares; ++i) {
      const QPixmap& image = cellImage(picture.board->cells[i]);
      cells_[i].setBitmap(i == lastMove ? lastMovePicture(image)
                                        : markedPicture(image, marks[i], strength));
    }
  }
  updateWindow();
}

void COthelloDlg::showMessage(const std::string& text) {
  // The box is modal, so the caller goes on only when the player has closed it.
  informationBox(QString::fromStdString(text));
}

// Told through the control in focus: the board's cell or the Pass button,
// or, while the focus is elsewhere (in the menus), the board's tab stop.
void COthelloDlg::announce(const std::string& sentence) {
  QWidget* focus = window() ? window()->focusWidget() : nullptr;
  if (!focus || !client()->isAncestorOf(focus))
    focus = boardFocus_ ? boardFocus_->tabStop() : nullptr;
  announcer_.announce(focus, QString::fromStdString(sentence));
  notification_.announce(client(), QString::fromStdString(sentence));
}

// Shown once the board is at rest, so that it hides no mark of the reply.
void COthelloDlg::showNotice(const std::string& notice) {
  pendingNotice_ = QString::fromStdString(notice);
}

// A pass has no square to mark: the sentence says it.
void COthelloDlg::showHint(int square) {
  if (square != 0) motion_->markHint(BoardSnapshot::indexOf(squareRow(square), squareCol(square)));
}

void COthelloDlg::showPendingNotice() {
  if (pendingNotice_.isEmpty()) return;
  if (notice_) notice_->dismiss();
  const QRect board = layout::cell(1, 1).united(layout::cell(8, 8));
  notice_ = new BoardNotice(qobject_cast<ZoomedClient*>(client()), board, pendingNotice_);
  pendingNotice_.clear();
}

void COthelloDlg::bringToRest() {
  pendingNotice_.clear();
  motion_->finish();
  if (notice_) notice_->dismiss();
  notice_.clear();
}

// Show Last Move, a setting of this window only: the picture at rest is
// painted again with the marker or without it.
void COthelloDlg::toggleLastMove() {
  showLastMove_ = !showLastMove_;
  checkMenuItem(ID_GAME_SHOWLASTMOVE, showLastMove_);
  paintPicture(picture_, CellMarks{}, 0);
}

void COthelloDlg::onAbout() {
  // The main dialog is the active modal widget at this point, so CDialog::build makes it the owner
  // of the box.
  CAboutDlg about;
  about.doModal();
}

void COthelloDlg::onReview() {
  const auto showPosition = [this](const BoardSnapshot& board) {
    WindowPicture reviewed;
    reviewed.board = board;
    paintPicture(reviewed, CellMarks{}, 0);
  };
  CReviewDlg review(game_.playedGame(), showPosition, window());
  review.doModal();
  paintPicture(picture_, CellMarks{}, 0);
}

const QPixmap& COthelloDlg::cellImage(CellShown cell) const {
  switch (cell) {
    case CellShown::Light: return lightBitmap_;
    case CellShown::Dark: return darkBitmap_;
    case CellShown::Hint: return hintBitmap_;
    case CellShown::Empty: break;
  }
  // The references returned here point to the dialog's own pixmaps, loaded once in the
  // constructor.
  return emptyBitmap_;
}

}  // namespace morvo
