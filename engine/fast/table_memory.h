#pragma once

#include <cstddef>

namespace morvo {

// Zeroed memory for the search's tables. The system hands it out zeroed and
// lazily, a page at a time on first touch; in huge pages, where the system
// grants them, so that a table costs a few faults rather than thousands.
// Without huge pages (or without the system's memory mapping) it is the
// same memory in ordinary pages.
class TableMemory {
 public:
  explicit TableMemory(std::size_t bytes);
  ~TableMemory();
  TableMemory(const TableMemory&) = delete;
  TableMemory& operator=(const TableMemory&) = delete;

  void* data() const { return data_; }

 private:
#if defined(__linux__)
  void* mapping_ = nullptr;  // what to give back, when mapped
  std::size_t mappedBytes_ = 0;
#endif
  void* data_ = nullptr;
};

}  // namespace morvo
