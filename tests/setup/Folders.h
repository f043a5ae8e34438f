#pragma once
// Temporary folders and the rights to write them, for the store's and the setup's tests.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder under /tmp, readable by every user, removed with its content at the end.
struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwrxsetup-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
    chmod(path.c_str(), 0755);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& rest) const { return path + "/" + rest; }
  std::string path;
};

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Takes away the rights to write a folder that the test created: as root, the process goes on
// as the user nobody (root's rights come back with give()); as another user, the folder loses
// its write bits.
class WithoutWriteRights {
 public:
  explicit WithoutWriteRights(std::string folder) : folder_(std::move(folder)) {
    if (geteuid() == 0) {
      asRoot_ = true;
      taken_ = seteuid(kNobody) == 0;
    } else {
      taken_ = chmod(folder_.c_str(), 0555) == 0;
    }
  }
  ~WithoutWriteRights() { give(); }
  WithoutWriteRights(const WithoutWriteRights&) = delete;
  WithoutWriteRights& operator=(const WithoutWriteRights&) = delete;

  bool taken() const { return taken_; }
  void give() {
    if (!taken_) return;
    taken_ = false;
    if (asRoot_) {
      if (seteuid(0) != 0) std::abort();  // the rest of the tests would run without rights
    } else {
      chmod(folder_.c_str(), 0755);
    }
  }

 private:
  static constexpr uid_t kNobody = 65534;
  std::string folder_;
  bool asRoot_ = false;
  bool taken_ = false;
};
