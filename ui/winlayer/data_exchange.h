#pragma once

#include <QHash>
#include <QWidget>

#include "controls.h"

namespace morvo {

// Hands a dialog's control binding the controls that its template made,
// by id. Binding an id that the dialog lacks leaves the member unattached.
class CDataExchange {
 public:
  explicit CDataExchange(const QHash<int, QWidget*>& controls) : controls_(controls) {}

  void bind(int id, CWnd& member) const { member.attach(controls_.value(id)); }

 private:
  const QHash<int, QWidget*>& controls_;
};

}  // namespace morvo
