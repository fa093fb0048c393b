/*
 * Loads a file into memory with its size checked before the buffer is allocated. The descriptor
 * belongs to a local object, so each early return closes it, and the checks use fstat on that
 * descriptor so that they describe the very file being read.
 */
#include "catalogue_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mo_catalogue.h"

namespace morvo::catalogue {

namespace {

class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> readCatalogueFile(const std::string& path) {
  const OpenFile file(path);
  struct stat status {};
  if (file.fd() < 0 || fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > kMaxCatalogueBytes) {
    return std::nullopt;
  }
  // One byte more than its size, to see a file that grew since fstat.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t n = read(file.fd(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  // A file of 100 bytes gets a buffer of 101: filling it means the file grew, and it is refused.
  // One that shrank is kept at the length read.
  if (filled == bytes.size()) return std::nullopt;
  bytes.resize(filled);
  return bytes;
}

}  // namespace morvo::catalogue
