// The main dialog's command dispatch table.

#include <gtest/gtest.h>

#include <set>

#include "res/resource.h"
#include "ui/othello_dlg.h"
#include "ui/winlayer/dialog_commands.h"

namespace morvo::test {
namespace {

class InspectedDialog : public COthelloDlg {
 public:
  using COthelloDlg::commandMap;
};

TEST(Dispatch, TheTableHasTheCellsThePassButtonAndTheMenuCommands) {
  InspectedDialog dialog;
  std::set<int> expected = {
      IDC_PASS,        ID_GAME_NEWGAME, ID_GAME_SWAPSIDES,    ID_LEVEL_AMATEUR,
      ID_LEVEL_EXPERT, ID_LEVEL_MASTER, ID_LEVEL_GRANDMASTER, ID_INFO_ABOUT};
  for (int id = IDC_CELL_FIRST; id <= IDC_CELL_LAST; ++id) expected.insert(id);
  std::set<int> ids;
  for (const CommandEntry& entry : dialog.commandMap()) {
    EXPECT_NE(entry.handler, nullptr) << entry.id;
    ids.insert(entry.id);
  }
  EXPECT_EQ(dialog.commandMap().size(), 72u);
  EXPECT_EQ(ids, expected);
}

TEST(Dispatch, TheCommandBarButtonsHaveNoEntry) {
  InspectedDialog dialog;
  for (const CommandEntry& entry : dialog.commandMap()) {
    EXPECT_NE(entry.id, ID_MENUBAR_GAME);
    EXPECT_NE(entry.id, ID_MENUBAR_LEVEL);
    EXPECT_NE(entry.id, ID_MENUBAR_INFO);
    EXPECT_NE(entry.id, IDOK);
  }
}

}  // namespace
}  // namespace morvo::test
