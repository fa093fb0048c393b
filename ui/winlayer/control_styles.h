#pragma once

#include <QtGlobal>

namespace morvo {

// The style bits of a template's controls that the window layer acts on.
inline constexpr quint32 SS_TYPEMASK = 0x1F;
inline constexpr quint32 SS_ICON = 0x03;
inline constexpr quint32 SS_BITMAP = 0x0E;
inline constexpr quint32 SS_NOTIFY = 0x100;
inline constexpr quint32 BS_DEFPUSHBUTTON = 0x01;
// A dialog's frame that the user sizes.
inline constexpr quint32 WS_THICKFRAME = 0x00040000;

}  // namespace morvo
