// The window tests: GoogleTest inside one QApplication, drawn off screen
// unless a platform is chosen, in the language the environment asks for,
// from the catalogues of the build tree.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "winlayer/user_catalogue.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("MORVO_LOCALEDIR", MORVO_BUILD_LOCALEDIR, 0);  // the catalogues of the build tree
  QApplication app(argc, argv);
  morvo::installUserCatalogue(morvo::catalogueDirectory());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
