// Every text a label can show fits the label's 60 x 12 rectangle, and every
// text of the dialogs fits the width of its control at zoom 1 in every
// language of the catalogues, as the English does (their lines are of the
// one font whatever the language).

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "each_catalogue.h"
#include "engine/levels.h"
#include "engine/text_catalogue.h"
#include "engine/texts.h"
#include "res/resource.h"
#include "ui/user_catalogue.h"
#include "ui/winlayer/dialog_commands.h"
#include "ui/winlayer/dialog_font.h"
#include "ui/winlayer/resources.h"
#include "ui/winlayer/text_translation.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

struct LabelTexts {
  int id;
  std::vector<QString> texts;
};

// Looks the text up in the catalogue installed at the time of the call, so a result must not be
// kept across a change of language.
QString shown(const char* english) { return QString::fromUtf8(translated(english)); }

// Builds the lists afresh on each call, since the translated tests install another catalogue
// before each run.
std::vector<LabelTexts> allLabelTexts() {
  std::vector<QString> computerScores;
  std::vector<QString> humanScores;
  // Takes all 65 counts rather than just the largest, because digits may differ in width and the
  // widest number need not be 64.
  for (int count = 0; count <= 64; ++count) {
    computerScores.push_back(shown(kComputerScoreFormat).replace("%d", QString::number(count)));
    humanScores.push_back(shown(kHumanScoreFormat).replace("%d", QString::number(count)));
  }
  std::vector<QString> levels;
  // The temporary std::string lives until the end of the whole expression, long enough for shown
  // to copy the text into its QString.
  for (Level level : kAllLevels) levels.push_back(shown(std::string(levelName(level)).c_str()));
  return {
      {IDC_COMPUTER_SCORE, computerScores},
      {IDC_HUMAN_SCORE, humanScores},
      {IDC_RESULT, {shown(kComputerWins), shown(kHumanWins), shown(kTie), shown(kBlankResult)}},
      {IDC_LEVEL, levels},
  };
}

void expectLabelTextsFit(const ShownDialog& dialog) {
  for (const LabelTexts& label : allLabelTexts()) {
    const QLabel* control = dialog.label(label.id);
    // Measures with the control's own font, so text and rectangle are compared at the same zoom.
    const QFontMetrics metrics(control->font());
    for (const QString& text : label.texts) {
      EXPECT_LE(metrics.horizontalAdvance(text), control->width()) << text.toStdString();
      EXPECT_LE(metrics.height(), control->height()) << text.toStdString();
    }
  }
}

class LabelFit : public testing::TestWithParam<int> {};

TEST_P(LabelFit, EveryTextFitsItsLabel) { expectLabelTextsFit(ShownDialog(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Zoom, LabelFit, testing::Values(1, 2, 3),
                         testing::PrintToStringParamName());

// Each language's catalogue in turn.
class TranslatedFit : public EachCatalogue {};

TEST_P(TranslatedFit, EveryLabelTextFitsItsLabel) { expectLabelTextsFit(ShownDialog(1)); }

TEST_P(TranslatedFit, EveryTextOfTheDialogsFitsItsControl) {
  // Works from the templates, without opening a window, and so reaches the texts of both dialogs,
  // not only the labels.
  for (int id : {IDD_MAIN_DIALOG, IDD_ABOUTBOX}) {
    const std::optional<DialogTemplate> dialog = loadDialogTemplate(id);
    ASSERT_TRUE(dialog);
    const QFont font = dialogFont(dialog->fontPoints);
    const QFontMetrics metrics(font);
    for (const ControlTemplate& control : dialog->controls) {
      const QString text = translatedText(control.text);
      // Template rectangles are in dialog units, whose pixel size depends on the font. The base
      // units must come from the font that measures the text, or the two widths would not be
      // comparable.
      const QRect rect = unitsToPixels(control.rect, dialogBaseUnits(font));
      EXPECT_LE(metrics.horizontalAdvance(text), rect.width()) << text.toStdString();
    }
  }
}

// The About box as it opens: each line's text is drawn from its label's top,
// and the ink of every letter, accents above and descenders below, lies
// within the label, which overlaps no other.
TEST_P(TranslatedFit, TheAboutBoxShowsEveryLetterWhole) {
  ShownDialog shown(1);
  const bool opened =
      handleModal([&] { shown.dialog().window()->findChild<QAction*>("ID_INFO_ABOUT")->trigger(); },
                  [&](QWidget* box) {
                    const QList<QLabel*> labels = box->findChildren<QLabel*>();
                    for (const QLabel* label : labels) {
                      const QFontMetrics metrics(label->font());
                      const QRect ink = metrics.tightBoundingRect(label->text());
                      if (ink.isEmpty()) continue;
                      const std::string text = label->text().toStdString();
                      EXPECT_GE(metrics.ascent() + ink.top(), 0) << text;
                      EXPECT_LT(metrics.ascent() + ink.bottom(), label->height())
                          << text << ": ink to row " << metrics.ascent() + ink.bottom() << " of "
                          << label->height();
                      for (const QLabel* other : labels) {
                        if (other != label && !other->text().isEmpty()) {
                          EXPECT_FALSE(label->geometry().intersects(other->geometry())) << text;
                        }
                      }
                    }
                    box->findChild<QPushButton*>(QString::number(IDOK))->click();
                  });
  EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TranslatedFit, testing::ValuesIn(catalogueNames()),
                         catalogueTestName);

}  // namespace
}  // namespace morvo::test
