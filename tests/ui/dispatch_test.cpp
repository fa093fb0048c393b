// The main dialog's command dispatch: each id to the word it runs.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/game.h"
#include "layout/menu_commands.h"
#include "res/resource.h"
#include "ui/othello_dlg.h"
#include "ui/winlayer/dialog_commands.h"

namespace morvo::test {
namespace {

// The using-declaration makes handleCommand public here, so that a test can call it directly.
class InspectedDialog : public COthelloDlg {
 public:
  using COthelloDlg::handleCommand;
};

TEST(Dispatch, TheCellsThePassButtonAndTheMenuCommandsRunAWord) {
  std::set<int> ids = {
      IDC_PASS,         ID_GAME_NEWGAME, ID_GAME_SWAPSIDES, ID_GAME_COPY,         ID_GAME_PASTE,
      ID_LEVEL_AMATEUR, ID_LEVEL_EXPERT, ID_LEVEL_MASTER,   ID_LEVEL_GRANDMASTER, ID_INFO_ABOUT};
  for (int id = IDC_CELL_FIRST; id <= IDC_CELL_LAST; ++id) ids.insert(id);
  std::set<std::string> words;
  for (int id : ids) {
    const std::optional<std::string> word = layout::commandWordOf(id);
    // This has to be an ASSERT, since the word is dereferenced right after it.
    ASSERT_TRUE(word.has_value()) << id;
    EXPECT_TRUE(isCommandWord(*word) || layout::isFrontEndWord(*word)) << id << " " << *word;
    words.insert(*word);
  }
  // Both are sets, so two ids that ran the same word would leave fewer words than ids.
  EXPECT_EQ(words.size(), ids.size()) << "no two commands run the same word";
}

TEST(Dispatch, ACellRunsItsSquaresName) {
  // Cell ids run along the rows, eight to a row, with the letter as the column: 8 * 2 + 3 is the
  // fourth cell of the third row, d3.
  const struct {
    int id;
    const char* word;
  } cases[] = {{IDC_CELL_FIRST, "a1"},
               {IDC_CELL_FIRST + 7, "h1"},
               {IDC_CELL_FIRST + 8 * 2 + 3, "d3"},
               {IDC_CELL_LAST, "h8"}};
  for (const auto& c : cases) EXPECT_EQ(layout::commandWordOf(c.id), c.word) << c.id;
}

TEST(Dispatch, TheCommandBarButtonsAndTheLabelsHaveNoEntry) {
  InspectedDialog dialog;
  // IDC_CELL_LAST + 1 tests that the range of cells ends at h8. Each id must be missing from the
  // lookup and also be reported as not handled by the dialog.
  for (int id : {ID_MENUBAR_GAME, ID_MENUBAR_LEVEL, ID_MENUBAR_INFO, IDOK, IDCANCEL, IDC_LEVEL,
                 IDC_RESULT, IDC_CELL_LAST + 1}) {
    EXPECT_EQ(layout::commandWordOf(id), std::nullopt) << id;
    EXPECT_FALSE(dialog.handleCommand(id)) << id;
  }
}

}  // namespace
}  // namespace morvo::test
