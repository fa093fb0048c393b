#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "layout/rect.h"

namespace morvo {

// A rectangle in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down.
using DialogUnitRect = layout::Rect;

struct ControlTemplate {
  QString windowClass;  // "BUTTON" or "STATIC"
  int id;               // -1 for a control that is never addressed
  QString text;
  int imageId;  // the bitmap or icon a picture control starts with, or 0
  quint32 style;
  DialogUnitRect rect;
};

// A dialog as its resource describes it, as far as the window layer uses it:
// every template font is drawn in the one desktop font (see dialog_font.h),
// and the window's frame follows from whether it has an owner and from its
// style's sizing frame (WS_THICKFRAME).
struct DialogTemplate {
  QString caption;
  int fontPoints;
  DialogUnitRect rect;
  std::vector<ControlTemplate> controls;
  quint32 style = 0;
};

// Reads a template from its JSON form; nothing if the text is not one.
std::optional<DialogTemplate> parseDialogTemplate(const QByteArray& json);

}  // namespace morvo
