// Reading a catalogue's file: only a regular file of a bounded size is read;
// a device, a directory or a FIFO is passed over at once.

#include "catalogue/catalogue_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogue/mo_catalogue.h"

namespace morvo::catalogue {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory that goes again with all it holds, so the files and links one
// test makes are not there for the next.
class CatalogueFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two runs of the tests at the same time out of each other's directory.
    directory_ = fs::temp_directory_path() / ("morvo-catalogue-file-" + std::to_string(getpid()));
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  // The name comes from the size alone, so a second call with the same size rewrites the same
  // file. The stream is a temporary: it is closed, and its bytes written, before the path is
  // returned.
  std::string fileOf(std::size_t size) const {
    const fs::path path = directory_ / ("file-" + std::to_string(size));
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path.string();
  }
  std::string linkTo(const fs::path& target) const {
    const fs::path link = directory_ / ("link-" + target.filename().string());
    fs::create_symlink(target, link);
    return link.string();
  }

  fs::path directory_;
};

TEST_F(CatalogueFile, ReadsARegularFileUpToTheBound) {
  // The bound itself is still accepted, and an empty file gives an empty value, which is not the
  // same as std::nullopt.
  for (std::size_t size : {std::size_t{0}, std::size_t{3}, kMaxCatalogueBytes}) {
    const auto bytes = readCatalogueFile(fileOf(size));
    ASSERT_TRUE(bytes) << size;
    EXPECT_EQ(bytes->size(), size);
  }
  EXPECT_EQ(readCatalogueFile(fileOf(kMaxCatalogueBytes + 1)), std::nullopt);
  EXPECT_EQ(readCatalogueFile(linkTo(fileOf(3)))->size(), 3u);
}

TEST_F(CatalogueFile, PassesOverWhatIsNoRegularFile) {
  // No process opens this FIFO for writing, so a reader that opened it in the ordinary blocking
  // way would hang here.
  const fs::path fifo = directory_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string paths[] = {
      "/dev/zero",
      "/dev/urandom",
      linkTo("/dev/zero"),
      directory_.string(),
      fifo.string(),
      linkTo(fifo),
      (directory_ / "missing").string(),
  };
  for (const std::string& path : paths) EXPECT_EQ(readCatalogueFile(path), std::nullopt) << path;
}

}  // namespace
}  // namespace morvo::catalogue
