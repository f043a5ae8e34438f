#include "runtime/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/CodePage.h"

namespace rt::profile {

namespace {

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Case-insensitive comparison of code-page bytes (ASCII letters only, as the platform does for
// double-byte texts).
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The file's lines (code-page bytes, without line ends); false when it cannot be read.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& l : lines) out << l << "\r\n";
  return static_cast<bool>(out.flush());
}

// The section header's name, when the line is one.
std::optional<std::string> sectionOf(const std::string& line) {
  std::string t = trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return trim(t.substr(1, close - 1));
}

// Line range [begin, end) of a section's entries; begin is the header line; npos when absent.
std::pair<std::size_t, std::size_t> findSection(const std::vector<std::string>& lines, const std::string& name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto s = sectionOf(lines[i]);
    if (!s || !sameName(*s, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !sectionOf(lines[end])) ++end;
    return {i, end};
  }
  return {std::string::npos, std::string::npos};
}

std::optional<std::size_t> findKey(const std::vector<std::string>& lines, std::size_t begin, std::size_t end,
                                   const std::string& key) {
  for (std::size_t i = begin + 1; i < end; ++i) {
    std::size_t eq = lines[i].find('=');
    if (eq != std::string::npos && sameName(trim(lines[i].substr(0, eq)), key)) return i;
  }
  return std::nullopt;
}

std::string unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::string getString(const std::string& section, const std::string& key, const std::string& fallback,
                      std::size_t bufferSize, const std::string& path) {
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return fallback;
  auto [begin, end] = findSection(lines, CodePage::toAnsi(section));
  if (begin == std::string::npos) return fallback;
  auto at = findKey(lines, begin, end, CodePage::toAnsi(key));
  if (!at) return fallback;
  const std::string& line = lines[*at];
  std::string value = unquote(trim(line.substr(line.find('=') + 1)));
  if (bufferSize > 0 && value.size() > bufferSize - 1) value.resize(bufferSize - 1);
  return CodePage::fromAnsi(value);
}

bool writeString(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                 const std::string& path) {
  std::vector<std::string> lines;
  readLines(path, lines);
  std::string sec = CodePage::toAnsi(section), k = CodePage::toAnsi(key);
  auto [begin, end] = findSection(lines, sec);
  if (begin == std::string::npos) {
    if (!value) return true;
    lines.push_back("[" + sec + "]");
    lines.push_back(k + "=" + CodePage::toAnsi(*value));
    return writeLines(path, lines);
  }
  auto at = findKey(lines, begin, end, k);
  if (!value) {
    if (!at) return true;
    lines.erase(lines.begin() + static_cast<long>(*at));
  } else if (at) {
    lines[*at] = k + "=" + CodePage::toAnsi(*value);
  } else {
    std::size_t insertAt = end;
    while (insertAt > begin + 1 && trim(lines[insertAt - 1]).empty()) --insertAt;
    lines.insert(lines.begin() + static_cast<long>(insertAt), k + "=" + CodePage::toAnsi(*value));
  }
  return writeLines(path, lines);
}

bool deleteSection(const std::string& section, const std::string& path) {
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return true;
  auto [begin, end] = findSection(lines, CodePage::toAnsi(section));
  if (begin == std::string::npos) return true;
  lines.erase(lines.begin() + static_cast<long>(begin), lines.begin() + static_cast<long>(end));
  return writeLines(path, lines);
}

}  // namespace rt::profile
