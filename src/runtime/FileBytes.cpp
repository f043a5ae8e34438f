/*
 * Repeats POSIX write and read calls until the whole transfer is done, since one call may move
 * only part of it.
 */
#include "runtime/FileBytes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace rt {

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure too; retrying it could loop forever.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> readAll(int fd, std::size_t most) {
  std::string bytes;
  char buf[65536];
  while (bytes.size() < most) {
    // Capping the request keeps bytes.size() from passing most.
    std::size_t want = std::min(sizeof buf, most - bytes.size());
    ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace rt
