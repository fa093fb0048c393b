#pragma once

// The resource ids of the game, named once. The data files in this folder
// refer to the same numbers; the About box's button is the window layer's
// IDOK (ui/winlayer/dialog_commands.h).

namespace morvo {

// Dialog templates.
inline constexpr int IDD_MAIN_DIALOG = 102;
inline constexpr int IDD_ABOUTBOX = 103;
inline constexpr int IDD_REVIEW = 104;

// Icon group and menu.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_MAINMENU = 134;

// Cell bitmaps.
inline constexpr int IDB_DARK = 129;
inline constexpr int IDB_EMPTY = 130;
inline constexpr int IDB_LIGHT = 131;
inline constexpr int IDB_HINT = 133;

// Controls of the main dialog. The cell of row r and column c (1 to 8) is
// IDC_CELL_FIRST + 8 * (r - 1) + (c - 1).
inline constexpr int IDC_CELL_FIRST = 1000;
inline constexpr int IDC_CELL_LAST = 1063;
inline constexpr int IDC_PASS = 1065;
inline constexpr int IDC_COMPUTER_SCORE = 1066;
inline constexpr int IDC_HUMAN_SCORE = 1067;
inline constexpr int IDC_RESULT = 1068;
inline constexpr int IDC_LEVEL = 1069;

// Controls of the review.
inline constexpr int IDC_REVIEW_PROGRESS = 1070;

// Menu commands.
inline constexpr int ID_GAME_NEWGAME = 32774;
inline constexpr int ID_GAME_SWAPSIDES = 32794;
inline constexpr int ID_GAME_TAKEBACK = 32795;
inline constexpr int ID_GAME_REDO = 32796;
inline constexpr int ID_GAME_HINT = 32800;
inline constexpr int ID_GAME_REVIEW = 32801;
inline constexpr int ID_GAME_COPY = 32797;
inline constexpr int ID_GAME_PASTE = 32798;
inline constexpr int ID_GAME_SHARE = 32799;  // the page's only
inline constexpr int ID_GAME_SHOWLASTMOVE = 32802;
inline constexpr int ID_LEVEL_AMATEUR = 32784;
inline constexpr int ID_LEVEL_EXPERT = 32785;
inline constexpr int ID_LEVEL_MASTER = 32786;
inline constexpr int ID_LEVEL_GRANDMASTER = 32787;
inline constexpr int ID_INFO_ABOUT = 32792;

// Command bar buttons and their caption strings.
inline constexpr int ID_MENUBAR_GAME = 32778;
inline constexpr int ID_MENUBAR_LEVEL = 32781;
inline constexpr int ID_MENUBAR_INFO = 32789;
inline constexpr int IDS_GAME = 32780;
inline constexpr int IDS_LEVEL = 32783;
inline constexpr int IDS_INFO = 32791;

}  // namespace morvo
