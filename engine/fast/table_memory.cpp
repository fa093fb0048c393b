#include "table_memory.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace morvo {

#if defined(__linux__)
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

// A table of half a huge page or more is rounded up to whole huge pages and
// mapped one huge page larger, so that an aligned start lies inside; the
// system backs the aligned huge pages as they are touched.
TableMemory::TableMemory(std::size_t bytes) {
  const bool huge = bytes >= kHugePage / 2;
  const std::size_t rounded = huge ? (bytes + kHugePage - 1) & ~(kHugePage - 1) : bytes;
  mappedBytes_ = huge ? rounded + kHugePage : bytes;
  void* mapping =
      mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping != MAP_FAILED) {
    mapping_ = mapping;
    data_ = mapping;
    if (huge) {
      const auto start = reinterpret_cast<std::uintptr_t>(mapping);
      data_ = reinterpret_cast<void*>((start + kHugePage - 1) & ~(kHugePage - 1));
      madvise(data_, rounded, MADV_HUGEPAGE);
    }
    return;
  }
  mappedBytes_ = 0;
  data_ = std::calloc(bytes, 1);
  if (!data_) throw std::bad_alloc();
}

TableMemory::~TableMemory() {
  if (mapping_) {
    munmap(mapping_, mappedBytes_);
  } else {
    std::free(data_);
  }
}
#else
TableMemory::TableMemory(std::size_t bytes) : data_(std::calloc(bytes, 1)) {
  if (!data_) throw std::bad_alloc();
}

TableMemory::~TableMemory() { std::free(data_); }
#endif

}  // namespace morvo
