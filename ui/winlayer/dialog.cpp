#include "dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "control_styles.h"
#include "dialog_commands.h"
#include "dialog_font.h"
#include "dialog_window.h"
#include "layout/menu_keys.h"
#include "menu_keys_style.h"
#include "picture_control.h"
#include "resources.h"
#include "text_translation.h"
#include "window_zoom.h"
#include "zoomed_menu_style.h"

namespace morvo {

namespace {

// The size at which the platform shows an icon in a dialog.
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;

QPixmap iconPicture(const QIcon& icon, int size) {
  return icon.isNull() ? QPixmap() : icon.pixmap(QSize(size, size), 1.0);
}

// The rows from a line's top to the lowest ink of `text` in `font`. A
// translation's descenders may reach below a line that the English fills
// without any: its label grows down to show them.
int inkRows(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const QRect ink = metrics.tightBoundingRect(text);
  return ink.isEmpty() ? 0 : metrics.ascent() + ink.bottom() + 1;
}

}  // namespace

CDialog::CDialog(int templateId) : templateId_(templateId) {}

CDialog::~CDialog() { delete window_; }

int CDialog::doModal() {
  build();
  const int result = window_->exec();
  delete window_;
  client_ = nullptr;
  controls_.clear();
  return result;
}

void CDialog::create() {
  build();
  window_->show();
}

void CDialog::build() {
  const DialogTemplate dialog = loadDialogTemplate(templateId_).value_or(DialogTemplate{});
  delete window_;
  windowIcon_ = QIcon();
  controls_.clear();
  QWidget* owner = QApplication::activeModalWidget();
  window_ = new DialogWindow(owner, [this](int id) { onCommand(id); });
  window_->setWindowTitle(translatedText(dialog.caption));
  auto* layout = new QVBoxLayout(window_.data());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const QFont font = dialogFont(dialog.fontPoints);
  client_ = new ZoomedClient(window_.data(), font, windowZoom());
  layout->addWidget(client_, 0, Qt::AlignCenter);

  const QSize baseUnits = dialogBaseUnits(font);
  createControls(dialog, baseUnits);
  initDialog();
  const QSize size = unitsToPixels(dialog.rect, baseUnits).size();
  const bool sizingFrame = (dialog.style & WS_THICKFRAME) != 0;
  if (sizingFrame) onSize(size);
  client_->fitToControls(size);
  if (sizingFrame)
    makeSizable();
  else if (owner)
    layout->setSizeConstraint(QLayout::SetFixedSize);
  else
    makeResizable();
  placeWindow();
}

// A window of its own can be resized and maximised, down to its size at
// zoom 1. The dialog is then drawn at the largest zoom that fits, centred.
void CDialog::makeResizable() {
  window_->setMinimumSize(client_->layoutSize() + chrome(1));
  window_->setResizeHandler([this] { fitZoomToWindow(); });
}

// Sized by the user down to the template's size, the dialog placing its
// controls in the room the window gives at the zoom it was made at.
void CDialog::makeSizable() {
  const QSize least = client_->layoutSize();
  window_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  window_->setMinimumSize(least * client_->zoom() + chrome(client_->zoom()));
  window_->setResizeHandler([this, least] {
    const QSize size = clientRoom().expandedTo(least);
    onSize(size);
    client_->fitToControls(size);
  });
}

QSize CDialog::clientRoom() const {
  const int zoom = client_->zoom();
  const QSize room = window_->size() - chrome(zoom);
  return {room.width() / zoom, room.height() / zoom};
}

QSize CDialog::chrome(int zoom) const { return {0, menuBar_ ? menuBarHeight(zoom) : 0}; }

void CDialog::fitZoomToWindow() {
  const auto chromeAt = [this](int zoom) { return chrome(zoom); };
  const int zoom = zoomToFit(client_->layoutSize(), chromeAt, window_->size());
  if (zoom == client_->zoom()) return;
  client_->setZoom(zoom);
  if (menuBar_) zoomMenuBar(menuBar_, zoom);
  // The boxes that this window opens take its zoom.
  setWindowZoom(zoom);
}

void CDialog::endDialog(int result) {
  if (window_) window_->done(result);
}

void CDialog::onCommand(int id) {
  if (handleCommand(id)) return;
  if (id == IDOK) endDialog(IDOK);
  // Escape sends Cancel: a box with an OK button closes on it as on OK.
  if (id == IDCANCEL && controls_.contains(IDOK)) endDialog(IDCANCEL);
}

QWidget* CDialog::window() const { return window_; }

bool CDialog::initDialog() {
  bindControls(CDataExchange(controls_));
  return true;
}

void CDialog::setIcon(const QIcon& icon, bool bigIcon) {
  const QPixmap picture = iconPicture(icon, bigIcon ? kIconSize : kSmallIconSize);
  if (picture.isNull() || !window_) return;
  windowIcon_.addPixmap(picture);
  window_->setWindowIcon(windowIcon_);
}

void CDialog::centerWindow() { centre_ = true; }

void CDialog::placeBeside(const QWidget* other) { beside_ = other; }

void CDialog::insertMenuBar(int menuId) {
  const std::optional<CommandBarDefinition> bar = loadCommandBar(menuId);
  const std::optional<MenuResource> menu = bar ? loadMenu(bar->menuId) : std::nullopt;
  if (!menu || !window_) return;
  auto* menuBar = new QMenuBar(window_.data());
  for (const CommandBarButton& button : bar->buttons) {
    if (button.popupIndex >= static_cast<int>(menu->popups.size())) continue;
    QMenu* popup = menuBar->addMenu(menuText(loadString(button.captionStringId)));
    for (const MenuItem& item : menu->popups[button.popupIndex].items) {
      QAction* action = popup->addAction(menuText(item.text, item.marked));
      action->setObjectName(item.name);
      action->setData(item.commandId);
      action->setShortcuts(item.keys);
      QObject::connect(action, &QAction::triggered, window_.data(),
                       [this, id = item.commandId] { onCommand(id); });
    }
  }
  zoomMenuBar(menuBar, client_->zoom());
  window_->layout()->setMenuBar(menuBar);
  menuBar_ = menuBar;
  // F10 opens the first menu, as on most desktops; Alt on its own marks the
  // first title, from which the arrow keys go on.
  const QKeySequence firstMenuKey(
      QString::fromLatin1(layout::kFirstMenuKey.data(), layout::kFirstMenuKey.size()));
  auto* firstMenu = new QShortcut(firstMenuKey, window_.data());
  QObject::connect(firstMenu, &QShortcut::activated, menuBar, [menuBar] {
    if (!menuBar->actions().isEmpty()) menuBar->setActiveAction(menuBar->actions().first());
  });
}

void CDialog::checkMenuRadioItem(int firstId, int lastId, int checkedId) {
  QMenuBar* menuBar = menuBar_;
  if (!menuBar) return;
  QActionGroup* group = nullptr;
  for (QAction* action : menuBar->findChildren<QAction*>()) {
    const int id = action->data().toInt();
    if (id < firstId || id > lastId) continue;
    if (!group) group = action->actionGroup() ? action->actionGroup() : new QActionGroup(menuBar);
    group->addAction(action);
    action->setCheckable(true);
    action->setChecked(id == checkedId);
  }
}

void CDialog::enableMenuItem(int id, bool enabled) {
  if (!menuBar_) return;
  for (QAction* action : menuBar_->findChildren<QAction*>()) {
    if (action->data().toInt() == id && !action->menu()) action->setEnabled(enabled);
  }
}

void CDialog::updateWindow() {
  if (client_) client_->repaint();
}

void CDialog::informationBox(const QString& text) {
  const QString title = window_ ? window_->windowTitle() : QString();
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, window_.data());
  box.setFont(zoomedFont(messageBoxFont(), windowZoom()));
  // A translation is shown as written, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(translatedText(QStringLiteral("OK")));
  box.exec();
}

void CDialog::createControls(const DialogTemplate& dialog, QSize baseUnits) {
  for (const ControlTemplate& control : dialog.controls) {
    QWidget* widget = createControl(control, baseUnits);
    if (control.id == -1) continue;
    widget->setObjectName(QString::number(control.id));
    controls_.insert(control.id, widget);
  }
}

// A button, a picture (bitmap or icon) or a left-aligned text, at its
// template position. A picture takes the size of its picture.
QWidget* CDialog::createControl(const ControlTemplate& control, QSize baseUnits) {
  QRect rect = unitsToPixels(control.rect, baseUnits);
  const quint32 staticKind = control.style & SS_TYPEMASK;
  const int id = control.id;
  QWidget* widget = nullptr;
  if (control.windowClass == QLatin1String("BUTTON")) {
    auto* button = new QPushButton(translatedText(control.text), client_);
    button->setDefault((control.style & BS_DEFPUSHBUTTON) != 0);
    QObject::connect(button, &QPushButton::clicked, button, [this, id] { onCommand(id); });
    widget = button;
  } else if (staticKind == SS_BITMAP || staticKind == SS_ICON) {
    auto* picture = new PictureControl(client_, client_->zoom(), (control.style & SS_NOTIFY) != 0);
    picture->setPicture(staticKind == SS_BITMAP
                            ? loadBitmap(control.imageId)
                            : iconPicture(loadIcon(control.imageId), kIconSize));
    rect.setSize(picture->picture().deviceIndependentSize().toSize());
    QObject::connect(picture, &PictureControl::clicked, picture, [this, id] { onCommand(id); });
    widget = picture;
  } else {
    auto* label = new QLabel(translatedText(control.text), client_);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rect.setHeight(std::max(rect.height(), inkRows(client_->baseFont(), label->text())));
    widget = label;
  }
  client_->place(widget, rect);
  return widget;
}

// At the size that the zoom gives, which was fitted to the screen (unlike
// adjustSize, which keeps a window within two thirds of the screen).
void CDialog::moveBeside(const QWidget* other) {
  const QScreen* screen = other->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const QRect frame = other->frameGeometry();
  const int width = window_->width() + frameAllowance().width();
  const int right = frame.right() + 1;
  const int x = right + width <= available.right() + 1 || frame.left() - width < available.left()
                    ? right
                    : frame.left() - width;
  window_->move(x, frame.top());
}

void CDialog::placeWindow() {
  window_->resize(window_->sizeHint());
  if (beside_) moveBeside(beside_);
  if (!centre_) return;
  const QScreen* screen = window_->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  // The position is the frame's top left corner: the frame is centred, and
  // its title bar kept on the screen when the window is larger than it.
  const QSize spare = available.size() - (window_->size() + frameAllowance());
  window_->move(available.topLeft() +
                QPoint(std::max(spare.width() / 2, 0), std::max(spare.height() / 2, 0)));
}

}  // namespace morvo
