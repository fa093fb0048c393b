#pragma once

#include <array>
#include <streambuf>

namespace morvo::cli {

// Exit status of a command whose standard input could not be read or whose
// output could not be written, as the GNU tools exit.
inline constexpr int kStreamFailure = 1;

// A stream buffer over a file descriptor that remembers the error of the
// first read or write that failed; from then on it reads nothing more (an
// error is not taken for the end of the input) and writes nothing more.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {}
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  int error() const { return error_; }
  int fd() const { return fd_; }

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool writePending();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_{};
};

// std::cin and std::cout on descriptors 0 and 1 through DescriptorBuffers
// while it lives, so that every command's reads and writes are checked.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  // A command's exit status once its output is flushed and closed: `status`,
  // or kStreamFailure with the reason on standard error when standard input
  // could not be read or standard output could not be written or closed.
  int finish(int status);

 private:
  DescriptorBuffer input_{0};
  DescriptorBuffer output_{1};
  std::streambuf* savedInput_;
  std::streambuf* savedOutput_;
};

}  // namespace morvo::cli
