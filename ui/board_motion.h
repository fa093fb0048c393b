#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cell_marks.h"
#include "engine/board_snapshot.h"
#include "engine/game_view.h"

namespace morvo {

// What the window shows: the cells and the labels' texts (a label not yet
// written keeps the text its control was made with).
struct WindowPicture {
  std::optional<BoardSnapshot> board;
  std::array<std::optional<QString>, 4> labels;  // by Label

  std::optional<QString>& label(Label which) { return labels[static_cast<int>(which)]; }
};

// The pace at which the window shows what one command did. The game runs
// the whole command at once; the window paints each thing it is shown at
// once as well, except the computer's reply, which it keeps: once the
// command has run, the position after the human's move stays up for a beat,
// then the reply is painted with its placed and turned discs marked, and the
// marks fade to the plain picture, at the pace of layout/reply_motion.h.
// Finishing (any input does) paints the
// picture at rest at once. Switched off, every picture is painted at once.
class BoardMotion : public QObject {
  Q_OBJECT

 public:
  // How a picture is painted: its cells marked with `marks` at `strength`
  // (0 to 1).
  using Painter =
      std::function<void(const WindowPicture& picture, const CellMarks& marks, double strength)>;

  BoardMotion(Painter painter, QObject* parent);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  // By default a timer moves the motion on; without it only advance() does.
  void setTimed(bool timed) { timed_ = timed; }

  // What the window is to show now.
  void show(const WindowPicture& picture);
  // The command that showed it has run: plays the reply kept, if any.
  void commandEnded();
  // Marks the cell of `index` (BoardSnapshot's order) on the picture shown
  // as the computer's placed disc is, then fades the mark; switched off, the
  // mark stays until the motion is finished.
  void markHint(int index);

  bool running() const { return next_ < beats_.size(); }
  // The next beat's picture.
  void advance();
  // The picture at rest, at once.
  void finish();

 signals:
  // The last beat has been painted.
  void rested();

 private:
  struct Beat {
    WindowPicture picture;
    CellMarks marks;
    double strength;
    int millis;
  };
  void paint(const Beat& beat);
  // Appends the beats of `marks` on `picture`, in full for `fullMillis`, then
  // fading to none, and paints the first beat due.
  void playMarks(const WindowPicture& picture, const CellMarks& marks, int fullMillis);
  void schedule();

  Painter painter_;
  bool enabled_ = false;
  bool timed_ = true;
  WindowPicture shown_;
  bool shownInCommand_ = false;
  std::optional<WindowPicture> reply_;
  CellMarks replyMarks_{};
  std::vector<Beat> beats_;
  std::size_t next_ = 0;
  QTimer timer_;
};

}  // namespace morvo
