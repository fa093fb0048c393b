/*
 * Runs the game as one modal dialog; the catalogue and the zoom are set before the dialog is
 * built.
 */
#include "othello_app.h"

#include <QGuiApplication>

#include "othello_dlg.h"
#include "othello_layout.h"
#include "user_catalogue.h"
#include "winlayer/window_zoom.h"

namespace morvo {

bool COthelloApp::startApplication() {
  installUserCatalogue(catalogueDirectory());
  fitWindowZoom(layout::extent());
  COthelloDlg dialog;
  setMainWindow(&dialog);
  dialog.doModal();
  // The dialog is a local object, so the pointer to it is withdrawn before it is destroyed.
  setMainWindow(nullptr);
  return false;
}

void nameApplication() {
  QGuiApplication::setApplicationName(QStringLiteral("morvo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvo"));
}

}  // namespace morvo
