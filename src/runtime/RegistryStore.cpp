#include "runtime/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "runtime/CodePage.h"
#include "runtime/FileBytes.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// Keys and values are readable by every user, as the registry's are.
constexpr mode_t kKeyMode = 0755;
constexpr mode_t kValuesMode = 0644;

long codeFor(int error, long otherwise) {
  if (error == EACCES || error == EPERM || error == EROFS) return reg::AccessDenied;
  return otherwise;
}

// Registry names match without regard to the case of Latin letters. Compared as UTF-8, so the
// trail bytes of double-byte characters are never folded.
std::string folded(std::string_view utf8) {
  std::string out(utf8);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
  return out;
}

bool sameName(std::string_view ansiA, std::string_view ansiB) {
  return folded(CodePage::fromAnsi(ansiA)) == folded(CodePage::fromAnsi(ansiB));
}

// The parts of a key path as folder names (UTF-8). Parts that would leave the store's folder or
// cannot be folder names are refused.
bool keyParts(std::string_view ansiPath, std::vector<std::string>& parts) {
  std::string path = CodePage::fromAnsi(ansiPath);
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    if (part == "." || part == ".." || part.find('/') != std::string::npos ||
        part.find('\0') != std::string::npos)
      return false;
    parts.push_back(std::move(part));
  }
  return true;
}

// The entry of `folder` whose name matches `name` regardless of letter case.
std::optional<std::string> findEntry(const std::string& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::path(folder) / name, ec)) return name;
  std::string want = folded(name);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (folded(entry) == want) return entry;
  }
  return std::nullopt;
}

// The folder of an existing key, without creating anything.
std::optional<std::string> existingKey(const std::string& root, std::string_view subKey) {
  std::vector<std::string> parts;
  if (root.empty() || !keyParts(subKey, parts)) return std::nullopt;
  std::string folder = root;
  for (const std::string& part : parts) {
    std::optional<std::string> entry = findEntry(folder, part);
    if (!entry) return std::nullopt;
    folder += "/" + *entry;
  }
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  return folder;
}

bool readFile(const std::string& path, std::string& text, int& error) {
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Sets name=value among the lines of a values file: the first line of that name takes the new
// value (keeping the name's first spelling), later lines of the same name go.
void putValue(std::vector<std::string>& all, std::string_view name, std::string_view value) {
  bool done = false;
  std::vector<std::string> out;
  for (std::string& line : all) {
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || !sameName(std::string_view(line).substr(0, eq), name)) {
      out.push_back(std::move(line));
      continue;
    }
    if (done) continue;
    out.push_back(line.substr(0, eq + 1) + std::string(value));
    done = true;
  }
  if (!done) out.push_back(std::string(name) + "=" + std::string(value));
  all = std::move(out);
}

// Replaces the values file at once: a new file beside it, renamed over it, so a reader sees the
// old or the new content and a failed write leaves the old one.
long replaceFile(const std::string& folder, const std::string& text) {
  std::string temp = folder + "/." + RegistryStore::kValuesFile + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return codeFor(errno, reg::CantWrite);
  bool ok = ::fchmod(fd, kValuesMode) == 0 && rt::writeAll(fd, text) && ::fsync(fd) == 0;
  int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), (folder + "/" + RegistryStore::kValuesFile).c_str()) == 0) return reg::Success;
  if (ok) error = errno;
  ::unlink(temp.c_str());
  return codeFor(error, reg::CantWrite);
}

// Holds the key's folder locked while its values file is read and replaced, so two writers do
// not lose each other's values.
class KeyLock {
 public:
  explicit KeyLock(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~KeyLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  KeyLock(const KeyLock&) = delete;
  KeyLock& operator=(const KeyLock&) = delete;
  bool held() const { return fd_ >= 0; }
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace

std::string RegistryStore::systemFolder() {
  const char* folder = std::getenv(kFolderVariable);
  return folder && *folder ? std::string(folder) : std::string(kSystemFolder);
}

long RegistryStore::createKey(std::string_view subKey, reg::Key& key) {
  key = 0;
  std::vector<std::string> parts;
  if (!keyParts(subKey, parts)) return reg::InvalidParameter;
  if (folder_.empty()) return reg::CantOpen;
  std::error_code ec;
  if (!fs::is_directory(folder_, ec)) {
    fs::create_directories(folder_, ec);
    if (ec) return codeFor(ec.value(), reg::CantOpen);
    ::chmod(folder_.c_str(), kKeyMode);
  }
  std::string folder = folder_;
  for (const std::string& part : parts) {
    if (std::optional<std::string> entry = findEntry(folder, part)) {
      folder += "/" + *entry;
      if (!fs::is_directory(folder, ec)) return reg::CantOpen;
      continue;
    }
    folder += "/" + part;
    if (::mkdir(folder.c_str(), kKeyMode) != 0) return codeFor(errno, reg::CantOpen);
    ::chmod(folder.c_str(), kKeyMode);
  }
  key = nextKey_++;
  open_[key] = folder;
  return reg::Success;
}

long RegistryStore::setValue(reg::Key key, std::string_view name, int type, std::string_view data,
                             std::size_t bytes) {
  auto it = open_.find(key);
  if (it == open_.end()) return reg::InvalidHandle;
  if (type != reg::REG_SZ || bytes > data.size() + 1) return reg::InvalidParameter;
  std::string_view value = data.substr(0, std::min(bytes, data.size()));
  value = value.substr(0, value.find('\0'));
  if (name.find_first_of(std::string_view("=\r\n\0", 4)) != std::string_view::npos ||
      value.find_first_of("\r\n") != std::string_view::npos)
    return reg::InvalidParameter;

  const std::string& folder = it->second;
  KeyLock lock(folder);
  if (!lock.held()) return codeFor(lock.error(), reg::CantOpen);
  std::string text;
  int error = 0;
  if (!readFile(folder + "/" + kValuesFile, text, error) && error != ENOENT)
    return codeFor(error, reg::CantRead);
  std::vector<std::string> all = lines(text);
  putValue(all, name, value);
  text.clear();
  for (const std::string& line : all) text += line + "\n";
  return replaceFile(folder, text);
}

long RegistryStore::closeKey(reg::Key key) { return open_.erase(key) ? reg::Success : reg::InvalidHandle; }

std::optional<std::string> RegistryStore::queryValue(std::string_view subKey, std::string_view name) const {
  std::optional<std::string> folder = existingKey(folder_, subKey);
  if (!folder) return std::nullopt;
  std::string text;
  int error = 0;
  if (!readFile(*folder + "/" + kValuesFile, text, error)) return std::nullopt;
  for (const std::string& line : lines(text)) {
    std::size_t eq = line.find('=');
    if (eq != std::string::npos && sameName(std::string_view(line).substr(0, eq), name)) return line.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace rt
