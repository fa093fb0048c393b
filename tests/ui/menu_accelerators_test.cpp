// In every language, Alt with a title's accelerator opens that menu, and an
// item's accelerator in the open menu chooses it: the letters the catalogue
// marks, Latin or of the language's own script.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "each_catalogue.h"
#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// Presses the letter after the mnemonic mark of `text` ("ゲーム(&G)": G) on
// `widget`, with `modifiers`, as a keyboard of its script types it.
void pressAccelerator(QWidget* widget, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
  const qsizetype mark = text.indexOf(QLatin1Char('&'));
  ASSERT_GE(mark, 0) << text.toStdString();
  const QChar letter = text.at(mark + 1).toLower();
  const auto key = Qt::Key(letter.toUpper().unicode());
  QTest::sendKeyEvent(QTest::Press, widget, key, QString(letter), modifiers);
  QTest::sendKeyEvent(QTest::Release, widget, key, QString(letter), modifiers);
}

class MenuAccelerators : public EachCatalogue {};

TEST_P(MenuAccelerators, EachTitleOpensWithAltAndItsLetter) {
  ShownDialog shown(1);
  QMenuBar* bar = shown.dialog().window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (QAction* title : bar->actions()) {
    pressAccelerator(shown.dialog().window(), title->text(), Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), title) << title->text().toStdString();
    EXPECT_TRUE(title->menu()->isVisible()) << title->text().toStdString();
    QTest::keyClick(title->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
  }
}

TEST_P(MenuAccelerators, EachLevelIsChosenByItsLetter) {
  ShownDialog shown(1);
  QMenuBar* bar = shown.dialog().window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* levelTitle = bar->actions().at(1);
  for (QAction* level : levelTitle->menu()->actions()) {
    pressAccelerator(shown.dialog().window(), levelTitle->text(), Qt::AltModifier);
    ASSERT_TRUE(levelTitle->menu()->isVisible());
    pressAccelerator(levelTitle->menu(), level->text());
    EXPECT_FALSE(levelTitle->menu()->isVisible()) << level->text().toStdString();
    EXPECT_TRUE(level->isChecked()) << level->text().toStdString();
    const QString shownLevel = shown.label(IDC_LEVEL)->text();
    EXPECT_TRUE(!shownLevel.isEmpty() && level->iconText().startsWith(shownLevel))
        << shownLevel.toStdString() << " for " << level->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, MenuAccelerators, testing::ValuesIn(catalogueNames()),
                         catalogueTestName);

}  // namespace
}  // namespace morvo::test
