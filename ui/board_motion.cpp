/*
 * Plays a command's pictures as a queue of beats, all painted through one callback. A picture is
 * painted directly unless it brings a reply, which waits for the command's end and then becomes
 * beats. next_ is the beat still to be painted, so the motion runs while it is short of the
 * queue's end.
 */
#include "board_motion.h"

#include "layout/reply_motion.h"

namespace morvo {

BoardMotion::BoardMotion(Painter painter, QObject* parent)
    : QObject(parent), painter_(std::move(painter)) {
  setObjectName(QStringLiteral("boardMotion"));
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &BoardMotion::advance);
}

void BoardMotion::show(const WindowPicture& picture) {
  // Once a reply is kept, later pictures of the command replace it, but the marks stay those found
  // first.
  if (reply_) {
    reply_ = picture;
    return;
  }
  if (enabled_ && picture.board && shown_.board) {
    if (const std::optional<CellMarks> marks = replyMarks(*shown_.board, *picture.board)) {
      reply_ = picture;
      replyMarks_ = *marks;
      return;
    }
  }
  const bool newBoard =
      picture.board && (!shown_.board || shown_.board->cells != picture.board->cells);
  shownInCommand_ = shownInCommand_ || newBoard;
  shown_ = picture;
  painter_(shown_, CellMarks{}, 0);
}

void BoardMotion::commandEnded() {
  const bool humanMoveShown = shownInCommand_;
  shownInCommand_ = false;
  if (!reply_) return;
  beats_.clear();
  next_ = 0;
  if (humanMoveShown) beats_.push_back({shown_, CellMarks{}, 0, layout::kHumanMoveBeat});
  shown_ = *reply_;
  reply_.reset();
  playMarks(shown_, replyMarks_, layout::kReplyBeat);
}

void BoardMotion::markHint(int index) {
  timer_.stop();
  beats_.clear();
  next_ = 0;
  CellMarks marks{};
  marks[static_cast<std::size_t>(index)] = CellMark::Placed;
  if (enabled_) {
    playMarks(shown_, marks, layout::kHintBeat);
    return;
  }
  // Only the first beat is painted and no timer starts, so running() stays true until advance() or
  // finish() paints the plain one.
  beats_ = {{shown_, marks, 1, 0}, {shown_, CellMarks{}, 0, 0}};
  paint(beats_[next_++]);
}

void BoardMotion::playMarks(const WindowPicture& picture, const CellMarks& marks, int fullMillis) {
  beats_.push_back({picture, marks, 1, fullMillis});
  for (int step = layout::kFadeSteps - 1; step >= 1; --step) {
    // With 4 steps the strengths would be 0.75, 0.5 and 0.25, before the plain beat.
    const double strength = static_cast<double>(step) / layout::kFadeSteps;
    beats_.push_back({picture, marks, strength, layout::kFadeStepBeat});
  }
  beats_.push_back({picture, CellMarks{}, 0, 0});
  advance();
}

void BoardMotion::advance() {
  if (!running()) return;
  paint(beats_[next_++]);
  schedule();
  if (!running()) emit rested();
}

void BoardMotion::finish() {
  timer_.stop();
  if (!running()) return;
  next_ = beats_.size();
  paint(beats_.back());
  emit rested();
}

void BoardMotion::paint(const Beat& beat) { painter_(beat.picture, beat.marks, beat.strength); }

void BoardMotion::schedule() {
  if (!running() || !timed_) return;
  // next_ has already moved on, so the beat on screen is the one before it.
  timer_.start(beats_[next_ - 1].millis);
}

}  // namespace morvo
