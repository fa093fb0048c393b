// The game in the language its environment asks for (LANG, set by each run
// of these tests), from the compiled catalogues of the build tree; under C,
// the English.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdlib>
#include <functional>

#include "catalogue/catalogue_languages.h"
#include "engine/text_catalogue.h"
#include "res/resource.h"
#include "ui/user_catalogue.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

// The texts one language's run must show. The titles are compared as a whole vector, so their
// order and number count too, and the '&' marks are part of the text.
struct ShownTexts {
  const char* language;  // as the environment names it first; "" for C
  std::vector<QString> menuTitles;
  QString pass;
  QString level;
  QString swapRefused;
};

// The English row comes first because expectedTexts falls back to it.
const ShownTexts kShownTexts[] = {
    {"", {"&Game", "&Level", "&Info"}, "Pass", "Amateur", "Click on New Game first..."},
    {"de_DE",
     {"&Spiel", "&Level", "&Info"},
     "Passen",
     "Amateur",
     "Klicke zuerst auf „Neues Spiel“..."},
    {"ja_JP",
     {"ゲーム(&G)", "レベル(&L)", "情報(&I)"},
     "パス",
     "初級",
     "先に「新しいゲーム」を選んでください。"},
};

// Picks the row by the first language of the environment only, comparing the whole name: "de_DE"
// finds the German row, a bare "de" would not. An empty list becomes "", which is the English row.
// A language without a row fails the test but still returns a row, so the caller has something to
// compare with.
const ShownTexts& expectedTexts() {
  const std::vector<std::string> languages = catalogue::catalogueLanguages(std::getenv);
  const std::string first = languages.empty() ? "" : languages.front();
  for (const ShownTexts& texts : kShownTexts) {
    if (first == texts.language) return texts;
  }
  ADD_FAILURE() << "no expected texts for the language " << first;
  return kShownTexts[0];
}

TEST(Translated, MenusPassAndLevelAreInTheUsersLanguage) {
  const ShownTexts& expected = expectedTexts();
  ShownDialog shown;
  std::vector<QString> titles;
  for (QAction* title : shown.dialog().window()->findChild<QMenuBar*>()->actions()) {
    titles.push_back(title->text());
  }
  EXPECT_EQ(titles, expected.menuTitles);
  EXPECT_EQ(shown.button(IDC_PASS)->text(), expected.pass);
  EXPECT_EQ(shown.label(IDC_LEVEL)->text(), expected.level);
}

TEST(Translated, MessageBoxIsInTheUsersLanguage) {
  const ShownTexts& expected = expectedTexts();
  ShownDialog shown;
  // Swap Sides answers with the refusal box once a move has been made.
  shown.tap(3, 4);
  QString text;
  const bool shownBox = handleModal(
      [&] { shown.dialog().window()->findChild<QAction*>("ID_GAME_SWAPSIDES")->trigger(); },
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // Copied out before the click, since the box closes on it and need not exist once
        // handleModal returns.
        text = box->text();
        box->button(QMessageBox::Ok)->click();
      });
  ASSERT_TRUE(shownBox);
  EXPECT_EQ(text, expected.swapRefused);
}

// A catalogue cut short, or none at all, leaves the English.
TEST(UserCatalogue, AMalformedOrMissingCatalogueLeavesTheEnglish) {
  QFile whole(QStringLiteral("%1/de/LC_MESSAGES/morvo.mo").arg(catalogueDirectory()));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  const QString directory = QDir::temp().filePath(QStringLiteral("morvo-broken-catalogue"));
  ASSERT_TRUE(QDir().mkpath(directory + "/de/LC_MESSAGES"));
  // By gettext's convention LANGUAGE lists languages in order of preference and is ignored under
  // the C locale, so LC_ALL is set as well. This tree has no xx, which leaves the cut German file
  // as the one candidate.
  qputenv("LANGUAGE", "xx:de");
  qputenv("LC_ALL", "de_DE.UTF-8");
  // The cuts run from an empty file to one lacking only its last byte; none of them may yield the
  // German word.
  for (const qsizetype size : {qsizetype{0}, qsizetype{27}, bytes.size() / 2, bytes.size() - 1}) {
    QFile cut(directory + "/de/LC_MESSAGES/morvo.mo");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cut.write(bytes.left(size));
    // Closing flushes the bytes to the disk before the catalogue is read back by name.
    cut.close();
    installUserCatalogue(directory);
    // A text without a translation comes back as its own English key; a catalogue accepted in
    // spite of the cut would give "Passen".
    EXPECT_EQ(translated("Pass"), "Pass") << size;
  }
  installUserCatalogue(directory + "/none");
  EXPECT_EQ(translated("Pass"), "Pass");
  QDir(directory).removeRecursively();
  // The variables go before the reinstall, so that it follows the run's LANG again and later tests
  // in this process get their language back.
  qunsetenv("LANGUAGE");
  qunsetenv("LC_ALL");
  installUserCatalogue(catalogueDirectory());
}

// A first language whose catalogue is a device, a FIFO or a directory is
// passed over at once, without reading it or waiting for a writer, and the
// next one's catalogue is read.
TEST(UserCatalogue, ACatalogueThatIsNoRegularFileIsPassedOver) {
  const QString directory = QDir::temp().filePath(QStringLiteral("morvo-special-catalogue"));
  const QString special = directory + "/xx/LC_MESSAGES/morvo.mo";
  ASSERT_TRUE(QDir().mkpath(directory + "/xx/LC_MESSAGES"));
  // The German directory is a link into the build tree. The clean-up below removes the link itself
  // and does not descend into it.
  ASSERT_TRUE(QFile::link(QStringLiteral("%1/de").arg(catalogueDirectory()), directory + "/de"));
  qputenv("LANGUAGE", "xx:de");
  qputenv("LC_ALL", "de_DE.UTF-8");
  const auto makeFifo = [&] { return mkfifo(QFile::encodeName(special).constData(), 0600) == 0; };
  // The first argument is the target and the second the link's name. Reading /dev/zero never meets
  // an end, so a reader that tried to take in the whole file would not finish.
  const auto linkToZero = [&] { return QFile::link("/dev/zero", special); };
  const auto makeDirectory = [&] { return QDir().mkpath(special); };
  // Each lambda has a type of its own; std::function lets them share one array.
  const std::function<bool()> makers[] = {makeFifo, linkToZero, makeDirectory};
  for (const auto& make : makers) {
    // Two removals cover the three kinds: remove() takes the FIFO or the link, not the link's
    // target, and removeRecursively() takes the directory. Without them the next maker would find
    // the name in use.
    QFile::remove(special);
    QDir(special).removeRecursively();
    ASSERT_TRUE(make());
    installUserCatalogue(directory);
    EXPECT_EQ(translated("Pass"), "Passen");
  }
  QDir(directory).removeRecursively();
  qunsetenv("LANGUAGE");
  qunsetenv("LC_ALL");
  installUserCatalogue(catalogueDirectory());
}

}  // namespace
}  // namespace morvo::test
