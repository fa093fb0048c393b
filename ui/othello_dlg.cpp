/*
 * Joins the game to its window. Commands from the cells, the Pass button and the menu are looked
 * up in kCommands and mostly handed to game_, which reports back through the GameView methods that
 * set labels, pictures and spoken names. initDialog depends on its order: the handles are bound
 * first, then the controls are placed, the focus filter is made, the game is started, and the menu
 * is added before its level is checked.
 */
#include "othello_dlg.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "about_dlg.h"
#include "board_focus.h"
#include "engine/spoken_words.h"
#include "layout/menu_commands.h"
#include "othello_layout.h"
#include "res/resource.h"
#include "winlayer/resources.h"

namespace morvo {

namespace {

// The lengths add up in the return type, so kCommands compiles only while the 64 cells and the 8
// other entries make up kCommandCount, 72.
template <std::size_t First, std::size_t Second>
constexpr std::array<CommandEntry, First + Second> joined(
    const std::array<CommandEntry, First>& first, const std::array<CommandEntry, Second>& second) {
  std::array<CommandEntry, First + Second> all{};
  std::copy(first.begin(), first.end(), all.begin());
  std::copy(second.begin(), second.end(), all.begin() + First);
  return all;
}

}  // namespace

// A CommandHandler takes no arguments, so the cell's id is a template argument and each cell has
// its own instance.
template <int Id>
void COthelloDlg::onCellCommand() {
  // Rows and columns count from 1. An id 19 above IDC_CELL_FIRST gives row 19 / 8 + 1 = 3 and
  // column 19 % 8 + 1 = 4, and cellIndex(3, 4) leads back to 19.
  onCellClicked((Id - IDC_CELL_FIRST) / 8 + 1, (Id - IDC_CELL_FIRST) % 8 + 1);
}

// Expands to one entry per index in Cells, which needs the cells' ids to run on without a gap from
// IDC_CELL_FIRST.
template <std::size_t... Cells>
constexpr std::array<CommandEntry, sizeof...(Cells)> COthelloDlg::cellCommands(
    std::index_sequence<Cells...>) {
  return {
      {{IDC_CELL_FIRST + static_cast<int>(Cells),
        commandHandler(&COthelloDlg::onCellCommand<IDC_CELL_FIRST + static_cast<int>(Cells)>)}...}};
}

// CDialog::onCommand runs the first entry that matches, so an id listed twice would never reach
// its second handler.
const std::array<CommandEntry, COthelloDlg::kCommandCount> COthelloDlg::kCommands =
    joined(cellCommands(std::make_index_sequence<64>{}),
           std::array<CommandEntry, 8>{{
               {IDC_PASS, commandHandler(&COthelloDlg::onPass)},
               {ID_GAME_NEWGAME, commandHandler(&COthelloDlg::onNewGame)},
               {ID_GAME_SWAPSIDES, commandHandler(&COthelloDlg::onSwapSides)},
               {ID_LEVEL_AMATEUR, commandHandler(&COthelloDlg::onLevelAmateur)},
               {ID_LEVEL_EXPERT, commandHandler(&COthelloDlg::onLevelExpert)},
               {ID_LEVEL_MASTER, commandHandler(&COthelloDlg::onLevelMaster)},
               {ID_LEVEL_GRANDMASTER, commandHandler(&COthelloDlg::onLevelGrandMaster)},
               {ID_INFO_ABOUT, commandHandler(&COthelloDlg::onAbout)},
           }});

COthelloDlg::COthelloDlg()
    : CDialog(IDD_MAIN_DIALOG),
      darkBitmap_(loadBitmap(IDB_DARK)),
      lightBitmap_(loadBitmap(IDB_LIGHT)),
      emptyBitmap_(loadBitmap(IDB_EMPTY)),
      hintBitmap_(loadBitmap(IDB_HINT)) {
  appIcon_ = loadIcon(IDR_MAINFRAME);
}

COthelloDlg::~COthelloDlg() = default;

CommandMap COthelloDlg::commandMap() const { return kCommands; }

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
  // Attaches the handles through bindControls. Before this call, placing a control or giving it
  // the focus would do nothing.
  CDialog::initDialog();
  setIcon(appIcon_, true);
  setIcon(appIcon_, false);
  centerWindow();
  placeControls();
  std::array<QWidget*, 64> cells{};
  // BoardFocus installs its event filter on each of these widgets, so all 64 cells must be bound
  // by now.
  std::transform(cells_.begin(), cells_.end(), cells.begin(),
                 [](const CStatic& cell) { return cell.widget(); });
  // The client owns the filter as its QObject parent. boardFocus_ is a QPointer and turns null
  // when the filter is deleted.
  boardFocus_ = new BoardFocus(cells, client());
  game_.start();
  insertMenuBar(IDR_MAINMENU);
  // Needs the menu bar from the line above: checkMenuRadioItem returns at once without one.
  checkLevelInForce(Level::Amateur);
  // Left to itself the window would give the focus to the first tab stop,
  // the board, and show its frame to a player who never touches the keys.
  passButton_.setFocus();
  return true;
}

void COthelloDlg::chooseLevel(Level level) {
  game_.applyLevel(level);
  checkLevelInForce(level);
}

// The check mark on the level in force: Amateur from the start, then the
// level last chosen.
void COthelloDlg::checkLevelInForce(Level level) {
  // Menu actions with ids from the first to the last given here become one radio group, so no
  // other command's id may lie between them.
  checkMenuRadioItem(ID_LEVEL_AMATEUR, ID_LEVEL_GRANDMASTER, layout::levelMenuCommand(level));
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
  labelControl(label).setWindowText(QString::fromStdString(text));
  updateWindow();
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
// right away.
void COthelloDlg::showBoard(const BoardSnapshot& board) {
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      CStatic& cell = cells_[cellIndex(row, col)];
      cell.setBitmap(cellImage(board.at(row, col)));
      cell.setAccessibleName(QString::fromStdString(spokenCellName(board, row, col)));
    }
  }
  // Repaints once, after all 64 cells have their new picture and name.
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
  // A null focus ends this test before client() is used. The tab stop is null too until initDialog
  // has made boardFocus_, and the announcer accepts that.
  if (!focus || !client()->isAncestorOf(focus))
    focus = boardFocus_ ? boardFocus_->tabStop() : nullptr;
  announcer_.announce(focus, QString::fromStdString(sentence));
}

void COthelloDlg::onAbout() {
  // The main dialog is the active modal widget at this point, so CDialog::build makes it the owner
  // of the box.
  CAboutDlg about;
  about.doModal();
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
