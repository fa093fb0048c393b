// Every text a label can show fits the label's 60 x 12 rectangle.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "res/resource.h"
#include "ui_test_support.h"

namespace morvo::test {
namespace {

struct LabelTexts {
  int id;
  std::vector<QString> texts;
};

std::vector<LabelTexts> allLabelTexts() {
  std::vector<QString> computerScores;
  std::vector<QString> humanScores;
  for (int count = 0; count <= 64; ++count) {
    computerScores.push_back(QStringLiteral("Morvo: %1").arg(count));
    humanScores.push_back(QStringLiteral("You: %1").arg(count));
  }
  return {
      {IDC_COMPUTER_SCORE, computerScores},
      {IDC_HUMAN_SCORE, humanScores},
      {IDC_RESULT, {"Morvo wins", "You win", "Its a tie", QString(15, QLatin1Char(' '))}},
      {IDC_LEVEL, {"Amateur", "Expert", "Master", "Grand Master"}},
  };
}

class LabelFit : public testing::TestWithParam<int> {};

TEST_P(LabelFit, EveryTextFitsItsLabel) {
  ShownDialog shown(GetParam());
  for (const LabelTexts& label : allLabelTexts()) {
    const QLabel* control = shown.label(label.id);
    const QFontMetrics metrics(control->font());
    for (const QString& text : label.texts) {
      EXPECT_LE(metrics.horizontalAdvance(text), control->width()) << text.toStdString();
      EXPECT_LE(metrics.height(), control->height()) << text.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zoom, LabelFit, testing::Values(1, 2, 3),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace morvo::test
