#pragma once

#include <QHash>
#include <QWidget>

#include "controls.h"

namespace morvo {

// Hands a dialog's control binding the controls that its template made,
// by id. Binding an id that the dialog lacks leaves the member unattached.
class CDataExchange {
 public:
  CDataExchange(const QHash<int, QWidget*>& controls, int zoom)
      : controls_(controls), zoom_(zoom) {}

  void bind(int id, CWnd& member) const { member.attach(controls_.value(id), zoom_); }

 private:
  const QHash<int, QWidget*>& controls_;
  int zoom_;
};

}  // namespace morvo
