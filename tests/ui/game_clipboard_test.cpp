// Copy Game and Paste Game through the system's clipboard: the game copied
// out pastes back as the same game, a morvo-cli match game pastes in, and a
// paste that is no game leaves the game as it was.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "each_catalogue.h"
#include "engine/constants.h"
#include "engine/game_text.h"
#include "engine/position_text.h"
#include "engine/spoken_texts.h"
#include "engine/text_catalogue.h"
#include "engine/texts.h"
#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

// What a copy or a paste must carry over, or leave alone: the board, the
// turns behind it, the labels and what Take Back can undo.
struct GameShown {
  std::string board;
  std::string text;
  int moveNumber;
  QString scores;
  QString result;
  bool canTakeBack;

  bool operator==(const GameShown&) const = default;
};

void PrintTo(const GameShown& game, std::ostream* out) {
  *out << game.board << " [" << game.text << "] move " << game.moveNumber << ' '
       << game.scores.toStdString() << " |" << game.result.toStdString() << '|';
}

class GameClipboard : public testing::Test {
 protected:
  GameClipboard() { EXPECT_TRUE(QTest::qWaitForWindowActive(shown.dialog().window())); }

  void trigger(const char* name) { shown.dialog().window()->findChild<QAction*>(name)->trigger(); }
  QString copied() {
    trigger("ID_GAME_COPY");
    return clipboard()->text();
  }
  void paste(const QString& text) {
    clipboard()->setText(text);
    trigger("ID_GAME_PASTE");
  }
  // The text of the message box that `paste` shows; empty when none came.
  QString refusalOf(const std::function<void()>& paste) {
    QString text;
    handleModal(paste, [&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    return text;
  }
  // Plays the first square, in reading order, that the board marks as the
  // player's move, `count` times.
  void playFirstHints(int count) {
    for (int played = 0; played < count; ++played) {
      const GameRecord& rec = shown.record();
      bool tapped = false;
      for (int row = 1; row <= 8 && !tapped; ++row) {
        for (int col = 1; col <= 8 && !tapped; ++col) {
          if (rec.hint[hintIndex(row, col)] != 1) continue;
          shown.tap(row, col);
          tapped = true;
        }
      }
      ASSERT_TRUE(tapped) << "no move for the player after " << played;
    }
  }
  GameShown gameShown() {
    const OthelloGame& game = shown.dialog().game();
    return {boardText(game.record()),
            gameText(game.playedGame()),
            game.record().moveNumber,
            shown.label(IDC_COMPUTER_SCORE)->text() + ' ' + shown.label(IDC_HUMAN_SCORE)->text(),
            shown.label(IDC_RESULT)->text(),
            game.canTakeBack()};
  }
  // What the window's control in focus last told the screen reader.
  QString told() {
    QWidget* focus = shown.dialog().window()->focusWidget();
    if (!focus) return {};
    return QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Description);
  }

  ShownDialog shown;
};

// Copied from one window, pasted into a fresh one: the same game, which
// copies out the same again. A game Morvo opened carries its position line.
TEST_F(GameClipboard, ACopiedGamePastesBackAsTheSameGame) {
  const struct {
    const char* name;
    bool swapFirst;
    int moves;
    int lines;
  } cases[] = {{"from the standard start", false, 9, 1},
               {"that Morvo opened", true, 7, 2},
               {"before any move", false, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trigger("ID_GAME_NEWGAME");
    if (c.swapFirst) trigger("ID_GAME_SWAPSIDES");
    playFirstHints(c.moves);
    const GameShown original = gameShown();
    const QString text = copied();
    EXPECT_EQ(text.toStdString(), original.text);
    EXPECT_EQ(text.split('\n').size(), c.lines) << text.toStdString();

    ShownDialog other;
    other.tap(3, 4);
    clipboard()->setText(text);
    other.dialog().window()->findChild<QAction*>("ID_GAME_PASTE")->trigger();
    EXPECT_EQ(boardText(other.record()), original.board);
    EXPECT_EQ(gameText(other.dialog().game().playedGame()), original.text);
    EXPECT_EQ(other.label(IDC_COMPUTER_SCORE)->text(), shown.label(IDC_COMPUTER_SCORE)->text());
    EXPECT_EQ(other.label(IDC_HUMAN_SCORE)->text(), shown.label(IDC_HUMAN_SCORE)->text());
    EXPECT_FALSE(other.dialog().game().canTakeBack()) << "a loaded game starts afresh";
  }
}

// Ctrl+C and Ctrl+V reach the items from the board; the screen reader
// hears that the game was copied.
TEST_F(GameClipboard, TheKeysCopyAndPaste) {
  shown.tap(3, 4);
  const GameShown played = gameShown();
  clipboard()->clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard()->text().toStdString(), played.text);
  EXPECT_EQ(told(), "Game copied.");
  trigger("ID_GAME_NEWGAME");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(gameShown().board, played.board);
}

// Morvo answers a pasted game at once when it is to move, and the screen
// reader hears what was loaded and what Morvo did.
TEST_F(GameClipboard, MorvoMovesAtOnceInAPastedGameWhenItIsItsTurn) {
  paste("f5");
  EXPECT_EQ(shown.record().moveNumber, 2);
  EXPECT_EQ(shown.record().board[squareIndex(6, 4)], CELL_COMPUTER) << "Morvo's answer to f5";
  EXPECT_EQ(told(),
            "Game loaded: 1 move, Morvo to move. Morvo played d6, turning d5. Morvo: 3, "
            "You: 3.");
  paste("f5f6");
  EXPECT_EQ(shown.record().moveNumber, 2);
  EXPECT_EQ(told(), "Game loaded: 2 moves, you to move. Morvo: 3, You: 3.");
}

// A game that morvo-cli match played and printed pastes in as that game,
// played to its end with its result.
TEST_F(GameClipboard, AMatchTranscriptPastesInAsTheSameGame) {
  QProcess match;
  const QString cli = QStringLiteral(MORVO_CLI_PATH);
  match.start(cli, {"match", "--opponent", cli + " gtp --level amateur", "--games", "1"});
  ASSERT_TRUE(match.waitForFinished(60000));
  ASSERT_EQ(match.exitCode(), 0) << match.readAllStandardError().toStdString();
  const QStringList lines = QString::fromUtf8(match.readAllStandardOutput()).split('\n');
  ASSERT_GE(lines.size(), 3);
  const QString transcript = lines[1];
  const QString result = lines[2];
  paste(transcript);
  EXPECT_EQ(copied(), transcript);
  const QString expected = result.endsWith("Morvo wins")    ? "You win"
                           : result.endsWith("Morvo loses") ? "Morvo wins"
                                                            : "Its a tie";
  EXPECT_EQ(shown.label(IDC_RESULT)->text(), expected) << result.toStdString();
}

// Anything that is no game is refused with a message box that says why, and
// the game goes on as it was, Take Back included.
TEST_F(GameClipboard, APasteThatIsNoGameLeavesTheGameAsItWas) {
  QByteArray binary;
  for (int byte = 0; byte < 256; ++byte) binary.append(static_cast<char>(byte));
  const struct {
    const char* name;
    QString text;
    const char* why;
  } cases[] = {
      {"megabytes", QString("f5").repeated(1 << 20), "a text of 2097152 characters"},
      {"binary", QString::fromLatin1(binary), "character 1, '?': not a square"},
      {"a bad move", "f5d6c3d3x9", "character 9, 'x': not a square"},
      {"an illegal move", "f5d6c3a1", "move 4, a1: not a legal move for light"},
      {"65 squares", QString(65, '-') + " X", "a board of 65 squares, not 64"},
      {"a board no game reaches",
       "---------------------------XX------XX--------------------------- O", "a side has no discs"},
      {"nothing", "", "no moves and no position"},
  };
  shown.tap(3, 4);
  const GameShown before = gameShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString refusal = refusalOf([&] { paste(c.text); });
    EXPECT_TRUE(refusal.startsWith("This game cannot be loaded: ")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(c.why)) << refusal.toStdString();
    EXPECT_EQ(gameShown(), before);
    EXPECT_EQ(told(), refusal) << "the screen reader hears the box's text";
  }
  trigger("ID_GAME_TAKEBACK");
  EXPECT_EQ(shown.record().moveNumber, 0);
}

// A clipboard that holds only a picture holds no game either.
TEST_F(GameClipboard, APictureOnTheClipboardIsRefused) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::green);
  clipboard()->setImage(picture);
  const GameShown before = gameShown();
  const QString refusal = refusalOf([&] { trigger("ID_GAME_PASTE"); });
  EXPECT_EQ(refusal, "This game cannot be loaded: no moves and no position.");
  EXPECT_EQ(gameShown(), before);
}

// The refusal's text at `zoom`: its pixel size, and whether it is shown as
// plain text (a pasted text can hold anything, markup too).
struct RefusalDrawn {
  int pixels = 0;
  bool plain = false;
};

RefusalDrawn refusalDrawnAt(int zoom) {
  ShownDialog shown(zoom);
  clipboard()->setText("<b>f5</b>");
  RefusalDrawn drawn;
  handleModal([&] { shown.dialog().window()->findChild<QAction*>("ID_GAME_PASTE")->trigger(); },
              [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                drawn.plain = box->textFormat() == Qt::PlainText;
                for (const QLabel* label : box->findChildren<QLabel*>()) {
                  if (label->text() == box->text())
                    drawn.pixels = QFontInfo(label->font()).pixelSize();
                }
                box->button(QMessageBox::Ok)->click();
              });
  return drawn;
}

// Drawn at the window's zoom, as the game's other message is.
TEST(GameClipboardRefusal, IsDrawnAtTheWindowsZoomAsPlainText) {
  const RefusalDrawn atZoom1 = refusalDrawnAt(1);
  ASSERT_GT(atZoom1.pixels, 0);
  EXPECT_TRUE(atZoom1.plain);
  EXPECT_EQ(refusalDrawnAt(2).pixels, 2 * atZoom1.pixels);
}

// In every language the refusal says why in that language, and a game of
// one move is told in that language's words for it.
class TranslatedPaste : public EachCatalogue {};

TEST_P(TranslatedPaste, TheRefusalAndTheSentenceAreInTheLanguage) {
  ShownDialog shown;
  const auto paste = [&shown](const char* text) {
    clipboard()->setText(text);
    shown.dialog().window()->findChild<QAction*>("ID_GAME_PASTE")->trigger();
  };
  QString refusal;
  handleModal([&] { paste("f5d6c3a1"); },
              [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                refusal = box->text();
                box->button(QMessageBox::Ok)->click();
              });
  EXPECT_FALSE(refusal.isEmpty());
  EXPECT_FALSE(refusal.contains("cannot be loaded")) << refusal.toStdString();
  EXPECT_FALSE(refusal.contains("legal move")) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains("a1") && refusal.contains("4")) << refusal.toStdString();
  EXPECT_EQ(shown.record().moveNumber, 0);

  const std::string_view oneMove = translated(kSpokenGameLoadedOneMoveComputerToMove);
  EXPECT_NE(oneMove, kSpokenGameLoadedOneMoveComputerToMove);
  paste("f5");
  QWidget* focus = shown.dialog().window()->focusWidget();
  ASSERT_NE(focus, nullptr);
  const QString told = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Description);
  EXPECT_TRUE(told.startsWith(QString::fromUtf8(oneMove.data(), oneMove.size())))
      << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TranslatedPaste, testing::ValuesIn(catalogueNames()),
                         catalogueTestName);

}  // namespace
}  // namespace morvo::test
