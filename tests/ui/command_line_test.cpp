// The game's command line and the zoom it opens at.

#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/winlayer/window_zoom.h"

namespace morvo::test {
namespace {

// The members after errorMentions have defaults, so a row can stop at the last value it needs to
// set. Rows are filled by position, so a new member belongs at the end, with a default, or the
// existing rows shift.
struct CommandLineCase {
  std::vector<std::string_view> args;
  bool help;
  bool version;
  int zoom;
  std::string errorMentions;  // empty when the line is good
  int threads = 0;
  std::string platform = "";
  bool motion = true;
  bool highContrast = false;
};

class CommandLines : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, AreReadOrRefusedNamingTheArgument) {
  const CommandLineCase& c = GetParam();
  const CommandLine line = parseCommandLine(c.args);
  // A row with errorMentions set is checked only for that text inside the error; its other values
  // are never compared. The zoom of 2 in the row that ends with a bare -style is one of these.
  if (c.errorMentions.empty()) {
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.zoom, c.zoom);
    EXPECT_EQ(line.threads, c.threads);
    EXPECT_EQ(line.platform, c.platform);
    EXPECT_EQ(line.motion, c.motion);
    EXPECT_EQ(line.highContrast, c.highContrast);
  } else {
    EXPECT_NE(line.error.find(c.errorMentions), std::string::npos) << line.error;
  }
}

// Scale 10 is read while 0 and 11 are refused, and threads 1 and 8 are read while 0 and 9 are
// refused. A zoom or thread count of 0 in a good row means that the option was not given. When an
// option comes twice the last one counts, so --motion=off --motion on expects motion to be true.
// Values are matched by case, which is why OFF is refused. A -display takes the next argument as
// its value, and -platform=offscreen is no error but leaves platform empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLines,
    testing::Values(
        CommandLineCase{{}, false, false, 0, ""}, CommandLineCase{{"--help"}, true, false, 0, ""},
        CommandLineCase{{"-h"}, true, false, 0, ""},
        CommandLineCase{{"--version"}, false, true, 0, ""},
        CommandLineCase{{"--scale", "3"}, false, false, 3, ""},
        CommandLineCase{{"--scale=10"}, false, false, 10, ""},
        CommandLineCase{{"--scale", "0"}, false, false, 0, "'0'"},
        CommandLineCase{{"--scale", "11"}, false, false, 0, "'11'"},
        CommandLineCase{{"--scale", "2x"}, false, false, 0, "'2x'"},
        CommandLineCase{{"--scale=-1"}, false, false, 0, "'-1'"},
        CommandLineCase{{"--scale"}, false, false, 0, "--scale needs a value"},
        CommandLineCase{{"--frobnicate"}, false, false, 0, "'--frobnicate'"},
        CommandLineCase{
            {"-platform", "offscreen", "--scale", "2"}, false, false, 2, "", 0, "offscreen"},
        CommandLineCase{
            {"--platform", "wayland", "-platform", "xcb"}, false, false, 0, "", 0, "xcb"},
        CommandLineCase{{"-platform=offscreen"}, false, false, 0, "", 0, ""},
        CommandLineCase{{"--style=fusion", "-reverse", "--help"}, true, false, 0, ""},
        CommandLineCase{{"-display", ":1", "-qwindowtitle", "t"}, false, false, 0, ""},
        CommandLineCase{{"--scale", "2", "-style"}, false, false, 2, "-style needs a value"},
        CommandLineCase{{"-reverse=yes"}, false, false, 0, "'-reverse=yes'"},
        CommandLineCase{{"-platforms"}, false, false, 0, "'-platforms'"},
        CommandLineCase{{"--threads", "1"}, false, false, 0, "", 1},
        CommandLineCase{{"--threads=8", "--scale", "2"}, false, false, 2, "", 8},
        CommandLineCase{{"--threads", "0"}, false, false, 0, "'0' for --threads"},
        CommandLineCase{{"--threads=9"}, false, false, 0, "'9' for --threads"},
        CommandLineCase{{"--threads", "two"}, false, false, 0, "'two'"},
        CommandLineCase{{"--threads"}, false, false, 0, "--threads needs a value"},
        CommandLineCase{{"--motion", "off"}, false, false, 0, "", 0, "", false},
        CommandLineCase{{"--motion=off", "--motion", "on"}, false, false, 0, "", 0, "", true},
        CommandLineCase{{"--motion", "slow"}, false, false, 0, "'slow' for --motion"},
        CommandLineCase{{"--motion=OFF"}, false, false, 0, "'OFF' for --motion"},
        CommandLineCase{{"--motion"}, false, false, 0, "--motion needs a value"},
        CommandLineCase{{"--contrast", "high"}, false, false, 0, "", 0, "", true, true},
        CommandLineCase{
            {"--contrast=high", "--contrast=normal"}, false, false, 0, "", 0, "", true, false},
        CommandLineCase{{"--contrast", "on"}, false, false, 0, "'on' for --contrast"},
        CommandLineCase{{"--contrast"}, false, false, 0, "--contrast needs a value"}),
    [](const testing::TestParamInfo<CommandLineCase>& param) {
      // The index serves as the name because a test name may not hold the dashes and equals signs
      // of the arguments.
      return std::to_string(param.index);
    });

TEST(CommandLines, TheUsageNamesEveryOption) {
  const std::string usage = usageText();
  // The value part is searched for as well, so the usage has to show the choices in exactly this
  // spelling and spacing.
  for (const char* option : {"--scale N", "--threads N", "--motion on|off",
                             "--contrast normal|high", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

struct ScreenCase {
  QSize available;
  int zoom;
};

class ZoomToFit : public testing::TestWithParam<ScreenCase> {};

// The main dialog's client area, under a menu bar of 19 pixels and inside the
// frame allowance.
TEST_P(ZoomToFit, IsTheLargestAtWhichTheWholeWindowFits) {
  const QSize board(225, 263);
  const QSize chrome = frameAllowance() + QSize(0, 19);
  const int zoom = GetParam().zoom;
  // The chrome is the same at each zoom here, so the callback ignores its argument.
  EXPECT_EQ(zoomToFit(
                board, [chrome](int) { return chrome; }, GetParam().available),
            zoom);
  // Zoom 1 is the floor and is returned even when the window does not fit: a screen of 320 by 240
  // is lower than the board's 263 lines. The two checks below therefore hold only for larger
  // zooms.
  if (zoom == 1) return;
  const QSize window = board * zoom + chrome;
  const QSize larger = board * (zoom + 1) + chrome;
  // expandedTo takes the larger width and the larger height, so the result equals the screen only
  // if the window fits both ways. On 1366 by 740 the board is 526 lines high at zoom 2 but 789 at
  // zoom 3, too high even without the chrome.
  EXPECT_TRUE(GetParam().available.expandedTo(window) == GetParam().available);
  EXPECT_FALSE(GetParam().available.expandedTo(larger) == GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomToFit,
                         testing::Values(ScreenCase{{1366, 740}, 2}, ScreenCase{{1920, 1050}, 3},
                                         ScreenCase{{2560, 1400}, 5}, ScreenCase{{3840, 2120}, 7},
                                         ScreenCase{{1280, 600}, 2}, ScreenCase{{800, 590}, 1},
                                         ScreenCase{{320, 240}, 1}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                           // Names within a suite must be unique, so each screen in the list needs
                           // a height of its own.
                           return std::to_string(param.param.available.height()) + "Lines";
                         });

// A menu bar drawn at the zoom grows with it: a zoom that fits beside the
// bar of zoom 1 may not fit beside its own.
TEST(ZoomToFit, TakesChromeThatGrowsWithTheZoom) {
  const QSize layout(100, 100);
  const auto chromeAt = [](int zoom) { return QSize(0, 20 * zoom); };
  // Each zoom step needs 100 lines of layout and 20 of bar, so zoom 3 takes exactly 360. At 359
  // lines it would still fit beside a bar of 20, as 320, but not beside its own bar of 60.
  EXPECT_EQ(zoomToFit(layout, chromeAt, QSize(300, 360)), 3);
  EXPECT_EQ(zoomToFit(layout, chromeAt, QSize(300, 359)), 2);
  EXPECT_EQ(zoomToFit(layout, chromeAt, QSize(1000, 139)), 1);
  EXPECT_EQ(zoomToFit(layout, chromeAt, QSize(99, 99)), 1) << "at least 1";
}

TEST(ZoomToFit, AChosenZoomIsKeptWhenItFitsAndLoweredWithANoticeWhenNot) {
  const QSize board(225, 263);
  // The zoom is shared state, so the test first asks for the fitted one to learn the largest this
  // screen takes, and measures the choices below against it.
  setWindowZoom(kZoomToFit);
  fitWindowZoom(board);
  const int largest = windowZoom();  // the offscreen screen decides
  ASSERT_GE(largest, 1);
  for (int chosen = 1; chosen <= largest; ++chosen) {
    setWindowZoom(chosen);
    // Capturing starts after the zoom is set, so only what fitWindowZoom writes is compared. Each
    // capture has to be read back before the next one starts.
    testing::internal::CaptureStderr();
    fitWindowZoom(board);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(windowZoom(), chosen);
  }
  // One step past the largest is the smallest choice that cannot fit. If the largest is 2, the
  // notice must name scale 3 as refused and end with scale 2 as used.
  setWindowZoom(largest + 1);
  testing::internal::CaptureStderr();
  fitWindowZoom(board);
  const std::string notice = testing::internal::GetCapturedStderr();
  EXPECT_EQ(windowZoom(), largest);
  EXPECT_NE(notice.find("scale " + std::to_string(largest + 1) + " does not fit the screen"),
            std::string::npos)
      << notice;
  EXPECT_TRUE(notice.ends_with("using scale " + std::to_string(largest) + "\n")) << notice;
  // Leaves a known zoom behind for the tests that follow in the same process, whatever the screen
  // allowed.
  setWindowZoom(1);
}

}  // namespace
}  // namespace morvo::test
