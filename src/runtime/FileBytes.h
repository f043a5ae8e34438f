#pragma once
// Writing a whole buffer to a file descriptor, and reading one up to its end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Writes every byte, going on after short writes and interrupted calls. False on an error.
bool writeAll(int fd, std::string_view bytes);

// Reads up to the end of the file or `most` bytes, whichever comes first, going on after short
// reads and interrupted calls. nullopt on an error.
std::optional<std::string> readAll(int fd, std::size_t most);

}  // namespace rt
