#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <string>

#include "board_motion.h"
#include "board_notice.h"
#include "engine/game.h"
#include "engine/game_view.h"
#include "focus_announcer.h"
#include "spoken_notification.h"
#include "winlayer/controls.h"
#include "winlayer/dialog.h"

namespace morvo {

// The main dialog: the board of 64 picture cells, the Pass button and the
// four labels, with the game menu. The game itself decides every command;
// the dialog sends taps, keys and menu commands to it as their command words
// and shows what it reports, to the eye and to a screen reader.
class BoardFocus;

class COthelloDlg : public CDialog, public GameView {
 public:
  COthelloDlg();
  ~COthelloDlg() override;

  void setLabelText(Label label, const std::string& text) override;
  void showBoard(const BoardSnapshot& board) override;
  void showMessage(const std::string& text) override;
  void announce(const std::string& sentence) override;
  void showNotice(const std::string& notice) override;
  void showHint(int square) override;

  const OthelloGame& game() const { return game_; }

 protected:
  bool handleCommand(int id) override;
  void bindControls(const CDataExchange& exchange) override;
  bool initDialog() override;

 private:
  static int cellIndex(int row, int col) { return 8 * (row - 1) + (col - 1); }
  void onAbout();
  // The review of the game beside the window; the board shows the position
  // of the row chosen in it, and the game's once it has closed.
  void onReview();
  void toggleLastMove();

  void checkLevelInForce();
  void enableCommandsThatAct();
  void placeControls();
  CStatic& labelControl(Label label);
  const QPixmap& cellImage(CellShown cell) const;
  // Ends the motion and the notice, as any input does.
  void bringToRest();
  void showPendingNotice();
  void paintPicture(const WindowPicture& picture, const CellMarks& marks, double strength);

  OthelloGame game_{*this};
  CButton passButton_;
  CStatic levelLabel_;
  CStatic resultLabel_;
  CStatic humanScoreLabel_;
  CStatic computerScoreLabel_;
  std::array<CStatic, 64> cells_;
  QPointer<BoardFocus> boardFocus_;
  QPointer<BoardMotion> motion_;
  WindowPicture picture_;
  QPointer<BoardNotice> notice_;
  QString pendingNotice_;
  bool showLastMove_ = false;
  FocusAnnouncer announcer_;
  SpokenNotification notification_;
  QIcon appIcon_;
  QPixmap darkBitmap_;
  QPixmap lightBitmap_;
  QPixmap emptyBitmap_;
  QPixmap hintBitmap_;
};

}  // namespace morvo
