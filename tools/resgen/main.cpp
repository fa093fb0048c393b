// morvo-resgen: writes the game's bitmaps, icon files and command bar data.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app_icon.h"
#include "bmp_file.h"
#include "cell_bitmaps.h"
#include "ico_file.h"
#include "menu_bar_data.h"
#include "png_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char *kUsage =
    "usage: morvo-resgen OUTPUT_FOLDER\n"
    "Writes the cell bitmaps, the icon files and the command bar data of the "
    "game\n"
    "into OUTPUT_FOLDER (the project's res/ folder).\n";

struct OutputFile {
  std::string path;  // under the output folder
  std::vector<std::uint8_t> bytes;
};

// Builds the contents of all files in memory, so nothing is written until every encoder has
// finished.
std::vector<OutputFile> outputFiles() {
  using namespace morvo::resgen;
  // Both pictures are kept because several files are made from each.
  const IndexedImage big = bigIcon();
  const IndexedImage small = smallIcon();
  // The last argument of pngFile is the enlargement, so it must match the size in the file name:
  // 32 * 6 = 192, 32 * 16 = 512, and 64 * 8 = 512 for the maskable icon.
  return {
      {"bitmaps/dark.bmp", bmpFile(darkCell())},
      {"bitmaps/empty.bmp", bmpFile(emptyCell())},
      {"bitmaps/light.bmp", bmpFile(lightCell())},
      {"bitmaps/hint.bmp", bmpFile(hintCell())},
      {"icons/morvo.ico", icoFile({big, small})},
      {"icons/morvo-16.png", pngFile(small, 1)},
      {"icons/morvo-32.png", pngFile(big, 1)},
      {"icons/morvo-64.png", pngFile(big, 2)},
      {"icons/morvo-128.png", pngFile(big, 4)},
      {"icons/morvo-192.png", pngFile(big, 6)},
      {"icons/morvo-512.png", pngFile(big, 16)},
      {"icons/morvo-maskable-512.png", pngFile(maskableIcon(), 8)},
      {"rcdata/main_menu_bar.bin", mainMenuBarData()},
  };
}

// Writes beside the target and renames, so that a failed run leaves no
// half-written file.
bool writeFile(const fs::path &target, const std::vector<std::uint8_t> &bytes) {
  std::error_code error;
  // The error is not looked at here: if the folder is missing, opening the temporary file fails
  // and the check after the write reports it.
  fs::create_directories(target.parent_path(), error);
  const fs::path temporary = target.string() + ".tmp";
  {
    // The inner block closes the stream before the rename, since Windows may refuse to rename a
    // file that is still open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out write errors that buffering would hide until the stream closes. The test
    // also catches a failed open, as the stream stays in its failed state.
    if (!out.flush()) {
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, target, error);
  if (error) fs::remove(temporary, error);
  return !error;
}

}  // namespace

int main(int argc, char **argv) {
  // This has to come before the folder is read, because `--help` is a single argument too and
  // would pass the count check.
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 2) {
    std::cerr << "morvo-resgen: expected one argument, the output folder\n" << kUsage;
    return 2;
  }
  const fs::path folder = argv[1];
  // The returned list lives until the loop ends, so the reference stays valid.
  for (const OutputFile &file : outputFiles()) {
    // Paths in the list must be relative: joining an absolute one would discard `folder`.
    const fs::path target = folder / file.path;
    if (!writeFile(target, file.bytes)) {
      std::cerr << "morvo-resgen: cannot write '" << target.string() << "'\n";
      // Stops at the first reported failure and leaves the files already written in place. Exit
      // code 1 means a write failed, 2 a wrong call.
      return 1;
    }
  }
  return 0;
}
