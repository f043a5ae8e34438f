// An arbitrary profile (INI) file read through the client's reader: every lookup must return
// a value or the fallback, within the buffer size, and never crash or read past the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/CodePage.h"
#include "runtime/ProfileFile.h"

namespace {

std::string tempPath() {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/dwrx-fuzz-profile-" + std::to_string(::getpid()) + ".ini";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = tempPath();
  if (size < 1) return 0;
  // The first byte picks the buffer size; the rest is the file.
  std::size_t buffer = 1 + data[0] % 64;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
  }
  static const char* const keys[][2] = {{"info", "hx"}, {"INFO", "Hx"}, {"music", "on"}, {"", ""}, {"a b", "c"}};
  for (const auto& k : keys) {
    std::string v = rt::profile::getString(k[0], k[1], "fallback", buffer, path);
    if (v != "fallback" && rt::CodePage::toAnsi(v).size() + 1 > buffer) std::abort();
  }
  return 0;
}
