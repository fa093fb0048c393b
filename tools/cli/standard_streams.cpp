/*
 * Puts std::cin and std::cout on descriptor buffers that keep the errno of their first failure.
 * StandardStreams installs the buffers, commands read and write through them, and finish, called
 * after the last output, flushes and closes the output and turns a kept error into the exit
 * status.
 */
#include "standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace morvo::cli {

DescriptorBuffer::~DescriptorBuffer() { writePending(); }

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (error_ != 0) return traits_type::eof();
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    // Zero bytes is the real end of the input and leaves error_ at 0.
    if (n <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(buffer_[0]);
  }
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (pbase() == nullptr) setp(buffer_.data(), buffer_.data() + buffer_.size());
  // writePending empties the whole buffer, so there is room for c below.
  if (!writePending()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() { return writePending() ? 0 : -1; }

bool DescriptorBuffer::writePending() {
  const char* from = pbase();
  // write may take only part of the bytes, so the loop goes on from where it stopped.
  while (error_ == 0 && from < pptr()) {
    const ssize_t n = write(fd_, from, static_cast<std::size_t>(pptr() - from));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    if (n > 0) from += n;
  }
  if (pbase() != nullptr) setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

StandardStreams::StandardStreams()
    : savedInput_(std::cin.rdbuf(&input_)), savedOutput_(std::cout.rdbuf(&output_)) {}

StandardStreams::~StandardStreams() {
  // The old buffers go back before the members that replaced them are destroyed, so the streams
  // never point at dead ones.
  std::cin.rdbuf(savedInput_);
  std::cout.rdbuf(savedOutput_);
}

int StandardStreams::finish(int status) {
  std::cout.flush();
  int writeError = output_.error();
  // A descriptor that was never open is no failure for a command that wrote
  // nothing; any other failure to close is (a disk full only then, say).
  if (writeError == 0 && close(output_.fd()) != 0 && errno != EBADF) writeError = errno;
  if (input_.error() != 0) {
    std::cerr << "morvo-cli: cannot read standard input: " << std::strerror(input_.error()) << '\n';
  }
  if (writeError != 0) {
    std::cerr << "morvo-cli: cannot write standard output: " << std::strerror(writeError) << '\n';
  }
  // A stream failure replaces even a status other than 0.
  return input_.error() != 0 || writeError != 0 ? kStreamFailure : status;
}

}  // namespace morvo::cli
