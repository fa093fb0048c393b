#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace morvo::web {

// The whole of the file at `path`, or nullopt where it cannot be opened.
inline std::optional<std::vector<std::uint8_t>> readFileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}};
}

}  // namespace morvo::web
