#pragma once

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "data_exchange.h"
#include "dialog_template.h"
#include "dialog_window.h"
#include "zoomed_client.h"

namespace morvo {

// A dialog built on a template resource. Its window exists from create() (or
// the start of doModal()) until the modal run ends or the dialog is
// destroyed. A derived dialog binds its control members in bindControls,
// sets itself up in initDialog and takes its commands in handleCommand.
class CDialog {
 public:
  explicit CDialog(int templateId);
  virtual ~CDialog();
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Runs the dialog modally: makes and shows the window, returns the code
  // given to endDialog once it has closed, and destroys the window.
  int doModal();
  // Makes the window with the template's controls, runs initDialog and
  // shows the window; returns at once. The window is owned by the modal
  // dialog running at the time, if any.
  void create();
  // Ends the modal run with `result`, hiding the window.
  void endDialog(int result);

  // Sends the command `id`, as a click on control `id` or the menu command
  // `id` does: to handleCommand, or else to the defaults: OK
  // ends the dialog, and so does Cancel in a dialog with an OK button.
  void onCommand(int id);

  // The top-level window and the client area below its menu bar, which
  // holds the controls, each named by its id; null while the dialog has no
  // window.
  QWidget* window() const;
  QWidget* client() const { return client_; }

 protected:
  // Runs the dialog's own command `id`; false when `id` is none of its own.
  virtual bool handleCommand(int /*id*/) { return false; }
  virtual void bindControls(const CDataExchange&) {}
  // Called once the window and its controls exist, before it is shown. The
  // base binds the controls; a derived dialog calls it first.
  virtual bool initDialog();

  // The window's icon for the title bar (big) or the task bar (small).
  void setIcon(const QIcon& icon, bool bigIcon);
  // Asks for the window to be centred on the desktop when it is shown.
  void centerWindow();
  // Asks for the window to be shown beside `other`, to the right where the
  // screen has room, else to the left.
  void placeBeside(const QWidget* other);
  // A dialog with a sizing frame (WS_THICKFRAME) is told the size of its
  // client area, in the dialog's pixels, when the window is made and each
  // time the user sizes it, and places its controls in it; the zoom stays.
  virtual void onSize(QSize /*size*/) {}
  // Puts the menu `menuId` on the window, with the popups that the command
  // bar definition of the same id shows, under the captions it names.
  void insertMenuBar(int menuId);
  // Marks the menu item `checkedId` with a check, and unmarks the other
  // items from `firstId` to `lastId`: one choice of a group.
  void checkMenuRadioItem(int firstId, int lastId, int checkedId);
  // A disabled item cannot be chosen, nor reached by its keys.
  void enableMenuItem(int id, bool enabled);
  // Paints the client area now, instead of on the next return to the event
  // loop.
  void updateWindow();
  // A modal message with the information icon and an OK button.
  void informationBox(const QString& text);

 private:
  void createControls(const DialogTemplate& dialog, QSize baseUnits);
  QWidget* createControl(const ControlTemplate& control, QSize baseUnits);
  // Makes the window with the template's controls and runs initDialog.
  void build();
  void makeResizable();
  void makeSizable();
  // The room the window gives the client, in the dialog's pixels.
  QSize clientRoom() const;
  // What the window adds to the client area at `zoom`: the menu bar.
  QSize chrome(int zoom) const;
  void fitZoomToWindow();
  void placeWindow();
  void moveBeside(const QWidget* other);

  int templateId_;
  // Deleted by the dialog, or with its owner if that goes first.
  QPointer<DialogWindow> window_;
  ZoomedClient* client_ = nullptr;
  QPointer<QMenuBar> menuBar_;
  QHash<int, QWidget*> controls_;
  QIcon windowIcon_;
  bool centre_ = false;
  QPointer<const QWidget> beside_;
};

}  // namespace morvo
