// The window tests: GoogleTest inside one QApplication, drawn off screen
// unless a platform is chosen, in the language the environment asks for,
// from the catalogues of the build tree.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string_view>

#include "ui/user_catalogue.h"

namespace {

// `--qt-scale-factor=N` runs the tests at Qt's scale factor N. ctest hands
// the discovered tests only the first entry of an environment list, so the
// factor comes as an argument.
void takeScaleFactorArgument(int& argc, char** argv) {
  constexpr std::string_view kOption = "--qt-scale-factor=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(kOption)) {
      setenv("QT_SCALE_FACTOR", argv[i] + kOption.size(), 1);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  takeScaleFactorArgument(argc, argv);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("MORVO_LOCALEDIR", MORVO_BUILD_LOCALEDIR, 0);  // the catalogues of the build tree
  QApplication app(argc, argv);
  morvo::installUserCatalogue(morvo::catalogueDirectory());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
