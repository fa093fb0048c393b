#include "board_notice.h"

#include <QEvent>
#include <QPalette>

#include "layout/board_notice_margins.h"
#include "winlayer/zoomed_client.h"

namespace morvo {

BoardNotice::BoardNotice(ZoomedClient* client, const QRect& board, const QString& text)
    : QLabel(text, client), client_(client), board_(board) {
  setObjectName(QStringLiteral("boardNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
  setPalette(colours);
  placeForText();
  raise();
  show();
}

void BoardNotice::dismiss() {
  hide();
  deleteLater();
}

// Sized for the text at the zoom in force and placed over the board at it.
void BoardNotice::placeForText() {
  const int zoom = client_->zoom();
  setLineWidth(zoom);
  setMargin(layout::kNoticeTextMargin * zoom);
  const int width = board_.width() - 2 * layout::kNoticeSideMargin;
  const int height = (heightForWidth(width * zoom) + zoom - 1) / zoom;
  const QRect rect(board_.left() + layout::kNoticeSideMargin, board_.center().y() - height / 2,
                   width, height);
  setGeometry(rect.x() * zoom, rect.y() * zoom, rect.width() * zoom, rect.height() * zoom);
}

// A new zoom comes with the font at that zoom: the frame, the margin and
// the height follow.
void BoardNotice::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) placeForText();
}

}  // namespace morvo
