#include "runtime/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "runtime/CodePage.h"
#include "runtime/FileBytes.h"

namespace rt::profile {

namespace {

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// A name as it is compared: Latin letters folded to lower case, as the platform does for
// double-byte texts. The second byte of a GBK character (a lead byte 0x81-0xFE and the byte
// after it) is no letter, even where it has a letter's value: 丄 is 81 41, 乤 is 81 61.
std::string folded(const std::string& name) {
  std::string f = name;
  for (std::size_t i = 0; i < f.size(); ++i) {
    unsigned char ch = static_cast<unsigned char>(f[i]);
    if (ch >= 0x81 && ch <= 0xFE) {
      ++i;
    } else if (ch >= 'A' && ch <= 'Z') {
      f[i] = static_cast<char>(ch - 'A' + 'a');
    }
  }
  return f;
}

// The section header's name, when the line is one.
std::optional<std::string> sectionOf(const std::string& line) {
  std::string t = trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return trim(t.substr(1, close - 1));
}

// The key of an entry line, when the line is one.
std::optional<std::string> keyOf(const std::string& line) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return trim(line.substr(0, eq));
}

std::string unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool isRegular(const struct stat& st) { return S_ISREG(st.st_mode); }

// The bytes of a regular file of at most kMostFileBytes; "" when it is missing; nullopt when it
// cannot be read whole: not a regular file (a FIFO would hold the program until someone writes
// to it, a device may never end or act on being opened), too large, or a read error. Only a
// regular file is opened, without waiting, and checked again once open, so a FIFO put in its
// place meanwhile is not waited on either.
std::optional<std::string> readBytes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  if (!isRegular(st)) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  std::optional<std::string> bytes;
  if (::fstat(fd, &st) == 0 && isRegular(st) && static_cast<std::uintmax_t>(st.st_size) <= kMostFileBytes) {
    // One byte more than the limit is asked for, so that a file grown since fstat shows.
    bytes = readAll(fd, kMostFileBytes + 1);
    if (bytes && bytes->size() > kMostFileBytes) bytes.reset();
  }
  ::close(fd);
  return bytes;
}

// A path a whole file may be renamed onto: nothing there, or a regular file.
bool replaceable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  return isRegular(st);
}

}  // namespace

Document Document::read(const std::string& path) {
  Document d;
  std::optional<std::string> bytes = readBytes(path);
  if (!bytes) {
    d.readable_ = false;
    return d;
  }
  std::size_t at = 0;
  while (at < bytes->size()) {
    std::size_t nl = bytes->find('\n', at);
    std::size_t end = nl == std::string::npos ? bytes->size() : nl;
    std::string line = bytes->substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    if (sectionOf(line)) {
      d.sections_.push_back(Section{std::move(line), {}, {}});
    } else if (d.sections_.empty()) {
      d.preface_.push_back(std::move(line));
    } else {
      d.sections_.back().lines.push_back(std::move(line));
    }
  }
  for (Section& s : d.sections_) d.index(s);
  d.indexSections();
  return d;
}

void Document::index(Section& s) {
  s.keys.clear();
  for (std::size_t i = 0; i < s.lines.size(); ++i)
    if (auto k = keyOf(s.lines[i])) s.keys.emplace(folded(*k), i);
}

void Document::indexSections() {
  sectionIndex_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(folded(*sectionOf(sections_[i].header)), i);
}

Document::Section* Document::find(const std::string& foldedName) {
  auto it = sectionIndex_.find(foldedName);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const Document::Section* Document::find(const std::string& foldedName) const {
  auto it = sectionIndex_.find(foldedName);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> Document::value(const std::string& section, const std::string& key,
                                           std::size_t bufferSize) const {
  const Section* s = find(folded(CodePage::toAnsi(section)));
  if (!s) return std::nullopt;
  auto at = s->keys.find(folded(CodePage::toAnsi(key)));
  if (at == s->keys.end()) return std::nullopt;
  const std::string& line = s->lines[at->second];
  std::string v = unquote(trim(line.substr(line.find('=') + 1)));
  if (bufferSize > 0 && v.size() > bufferSize - 1) v.resize(bufferSize - 1);
  return CodePage::fromAnsi(v);
}

std::size_t Document::keyCount(const std::string& section) const {
  const Section* s = find(folded(CodePage::toAnsi(section)));
  return s ? s->keys.size() : 0;
}

bool Document::set(const std::string& section, const std::string& key, const std::optional<std::string>& value) {
  std::string sec = CodePage::toAnsi(section), k = CodePage::toAnsi(key);
  Section* s = find(folded(sec));
  if (!s) {
    if (!value) return false;
    sectionIndex_.emplace(folded(sec), sections_.size());
    sections_.push_back(Section{"[" + sec + "]", {}, {}});
    s = &sections_.back();
  }
  std::string line = value ? k + "=" + CodePage::toAnsi(*value) : std::string();
  auto at = s->keys.find(folded(k));
  if (!value) {
    if (at == s->keys.end()) return false;
    s->lines.erase(s->lines.begin() + static_cast<long>(at->second));
    index(*s);
  } else if (at != s->keys.end()) {
    if (s->lines[at->second] == line) return false;
    s->lines[at->second] = std::move(line);
  } else {
    // A new key goes before the blank lines that end the section; no key stands among them.
    std::size_t insertAt = s->lines.size();
    while (insertAt > 0 && trim(s->lines[insertAt - 1]).empty()) --insertAt;
    s->lines.insert(s->lines.begin() + static_cast<long>(insertAt), std::move(line));
    s->keys.emplace(folded(k), insertAt);
  }
  return true;
}

bool Document::removeSection(const std::string& section) {
  auto it = sectionIndex_.find(folded(CodePage::toAnsi(section)));
  if (it == sectionIndex_.end()) return false;
  sections_.erase(sections_.begin() + static_cast<long>(it->second));
  indexSections();
  return true;
}

std::string Document::text() const {
  std::string out;
  auto add = [&out](const std::string& l) {
    out += l;
    out += "\r\n";
  };
  for (const std::string& l : preface_) add(l);
  for (const Section& s : sections_) {
    add(s.header);
    for (const std::string& l : s.lines) add(l);
  }
  return out;
}

bool Document::write(const std::string& path) const {
  if (!replaceable(path)) return false;
  const std::string temp = path + ".tmp";
  // A temporary file left by a process killed during a save is ours to replace.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, text()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

std::string getString(const std::string& section, const std::string& key, const std::string& fallback,
                      std::size_t bufferSize, const std::string& path) {
  return Document::read(path).value(section, key, bufferSize).value_or(fallback);
}

bool writeString(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                 const std::string& path) {
  Document d = Document::read(path);
  if (!d.readable()) return false;
  if (!d.set(section, key, value)) return true;
  return d.write(path);
}

bool deleteSection(const std::string& section, const std::string& path) {
  Document d = Document::read(path);
  if (!d.readable()) return false;
  if (!d.removeSection(section)) return true;
  return d.write(path);
}

bool removeFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !isRegular(st) || static_cast<std::uintmax_t>(st.st_size) > kMostFileBytes)
    return false;
  return ::unlink(path.c_str()) == 0;
}

}  // namespace rt::profile
