#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvo::catalogue {

// The bytes of the catalogue file at `path`: nothing unless it is a regular
// file (after links) of at most kMaxCatalogueBytes that can be read whole.
// A device, a directory or a FIFO is passed over without reading from it or
// waiting for a writer.
std::optional<std::vector<std::uint8_t>> readCatalogueFile(const std::string& path);

}  // namespace morvo::catalogue
