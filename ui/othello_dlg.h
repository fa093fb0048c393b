#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <string>
#include <utility>

#include "engine/game.h"
#include "engine/game_view.h"
#include "focus_announcer.h"
#include "winlayer/controls.h"
#include "winlayer/dialog.h"

namespace morvo {

// The main dialog: the board of 64 picture cells, the Pass button and the
// four labels, with the game menu. The game itself decides every command;
// the dialog forwards taps, keys and menu commands to it and shows what it
// reports, to the eye and to a screen reader.
class BoardFocus;

class COthelloDlg : public CDialog, public GameView {
 public:
  COthelloDlg();
  ~COthelloDlg() override;

  void setLabelText(Label label, const std::string& text) override;
  void showBoard(const BoardSnapshot& board) override;
  void showMessage(const std::string& text) override;
  void announce(const std::string& sentence) override;

  const OthelloGame& game() const { return game_; }

 protected:
  CommandMap commandMap() const override;
  void bindControls(const CDataExchange& exchange) override;
  bool initDialog() override;

 private:
  static int cellIndex(int row, int col) { return 8 * (row - 1) + (col - 1); }
  template <int Id>
  void onCellCommand();
  void onCellClicked(int row, int col) { game_.onCellClicked(row, col); }
  void onPass() { game_.onPass(); }
  void onNewGame() { game_.onNewGame(); }
  void onSwapSides() { game_.onSwapSides(); }
  void onLevelAmateur() { chooseLevel(Level::Amateur); }
  void onLevelExpert() { chooseLevel(Level::Expert); }
  void onLevelMaster() { chooseLevel(Level::Master); }
  void onLevelGrandMaster() { chooseLevel(Level::GrandMaster); }
  void onAbout();

  void chooseLevel(Level level);
  void checkLevelInForce(Level level);
  void placeControls();
  CStatic& labelControl(Label label);
  const QPixmap& cellImage(CellShown cell) const;

  // The dispatch table: each cell's click, the Pass button and the seven
  // menu commands.
  static constexpr std::size_t kCommandCount = 72;
  template <std::size_t... Cells>
  static constexpr std::array<CommandEntry, sizeof...(Cells)> cellCommands(
      std::index_sequence<Cells...>);
  static const std::array<CommandEntry, kCommandCount> kCommands;

  OthelloGame game_{*this};
  CButton passButton_;
  CStatic levelLabel_;
  CStatic resultLabel_;
  CStatic humanScoreLabel_;
  CStatic computerScoreLabel_;
  std::array<CStatic, 64> cells_;
  QPointer<BoardFocus> boardFocus_;
  FocusAnnouncer announcer_;
  QIcon appIcon_;
  QPixmap darkBitmap_;
  QPixmap lightBitmap_;
  QPixmap emptyBitmap_;
  QPixmap hintBitmap_;
};

}  // namespace morvo
