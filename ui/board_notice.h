#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

namespace morvo {

class ZoomedClient;

// A notice over the middle of the board, in the window's font at the zoom,
// that the player cannot miss: a refused move, a pass. It takes no clicks
// (they reach the cell under it) and no focus. It is made to be shown and
// goes when dismissed, so that at rest the window holds nothing more.
class BoardNotice : public QLabel {
 public:
  // `board` is the board's rectangle in the dialog's pixels.
  BoardNotice(ZoomedClient* client, const QRect& board, const QString& text);

  void dismiss();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void placeForText();

  ZoomedClient* client_;
  QRect board_;
};

}  // namespace morvo
