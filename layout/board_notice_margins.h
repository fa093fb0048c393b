#pragma once

namespace morvo::layout {

// In the dialog's pixels: the notice over the board keeps this far from the
// board's sides, and its text this far from its frame.
inline constexpr int kNoticeSideMargin = 14;
inline constexpr int kNoticeTextMargin = 4;

}  // namespace morvo::layout
