// The game's command line and the zoom it opens at.

#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "winlayer/window_zoom.h"

namespace morvo::test {
namespace {

struct CommandLineCase {
  std::vector<std::string_view> args;
  bool help;
  bool version;
  int zoom;
  std::string errorMentions;  // empty when the line is good
};

class CommandLines : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, AreReadOrRefusedNamingTheArgument) {
  const CommandLineCase& c = GetParam();
  const CommandLine line = parseCommandLine(c.args);
  if (c.errorMentions.empty()) {
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.zoom, c.zoom);
  } else {
    EXPECT_NE(line.error.find(c.errorMentions), std::string::npos) << line.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLines,
    testing::Values(CommandLineCase{{}, false, false, 0, ""},
                    CommandLineCase{{"--help"}, true, false, 0, ""},
                    CommandLineCase{{"-h"}, true, false, 0, ""},
                    CommandLineCase{{"--version"}, false, true, 0, ""},
                    CommandLineCase{{"--scale", "3"}, false, false, 3, ""},
                    CommandLineCase{{"--scale=10"}, false, false, 10, ""},
                    CommandLineCase{{"--scale", "0"}, false, false, 0, "'0'"},
                    CommandLineCase{{"--scale", "11"}, false, false, 0, "'11'"},
                    CommandLineCase{{"--scale", "2x"}, false, false, 0, "'2x'"},
                    CommandLineCase{{"--scale=-1"}, false, false, 0, "'-1'"},
                    CommandLineCase{{"--scale"}, false, false, 0, "--scale needs a value"},
                    CommandLineCase{{"--frobnicate"}, false, false, 0, "'--frobnicate'"}),
    [](const testing::TestParamInfo<CommandLineCase>& param) {
      return std::to_string(param.index);
    });

TEST(CommandLines, TheUsageNamesEveryOption) {
  const std::string usage = usageText();
  for (const char* option : {"--scale N", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

struct ScreenCase {
  QSize available;
  int zoom;
};

class ZoomToFit : public testing::TestWithParam<ScreenCase> {};

TEST_P(ZoomToFit, TakesAtMostTwoThirdsOfTheScreen) {
  const QSize board(225, 263);
  EXPECT_EQ(zoomToFit(board, GetParam().available), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomToFit,
                         testing::Values(ScreenCase{{1920, 1040}, 2}, ScreenCase{{1366, 728}, 1},
                                         ScreenCase{{2560, 1400}, 3}, ScreenCase{{3840, 2120}, 5},
                                         ScreenCase{{800, 600}, 1}, ScreenCase{{320, 240}, 1}),
                         [](const testing::TestParamInfo<ScreenCase>& param) {
                           return std::to_string(param.param.available.height()) + "Lines";
                         });

TEST(ZoomToFit, AChosenZoomIsKeptAndAFittedOneFollowsTheScreen) {
  setWindowZoom(3);
  fitWindowZoom(QSize(225, 263));
  EXPECT_EQ(windowZoom(), 3);
  setWindowZoom(kZoomToFit);
  fitWindowZoom(QSize(225, 263));
  EXPECT_GE(windowZoom(), 1);  // the offscreen screen decides
  setWindowZoom(1);
}

}  // namespace
}  // namespace morvo::test
