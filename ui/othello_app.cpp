#include "othello_app.h"

#include "othello_dlg.h"
#include "othello_layout.h"
#include "winlayer/window_zoom.h"

namespace morvo {

bool COthelloApp::startApplication() {
  fitWindowZoom(layout::extent());
  COthelloDlg dialog;
  setMainWindow(&dialog);
  dialog.doModal();
  setMainWindow(nullptr);
  return false;
}

}  // namespace morvo
