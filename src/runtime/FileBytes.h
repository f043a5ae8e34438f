#pragma once
// Writing a whole buffer to a file descriptor.
#include <string_view>

namespace rt {

// Writes every byte, going on after short writes and interrupted calls. False on an error.
bool writeAll(int fd, std::string_view bytes);

}  // namespace rt
