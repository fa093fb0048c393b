#pragma once

#include "res/resource.h"
#include "winlayer/dialog.h"

namespace morvo {

// The About box: the program's name, version and makers, closed by its OK
// button through the dialog's default handling of OK.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};

}  // namespace morvo
