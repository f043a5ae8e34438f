#pragma once
// Private profile (INI) files with the platform's semantics: sections and keys matched without
// regard to the case of Latin letters, values trimmed and freed of one pair of surrounding
// quotes, code-page (GBK) bytes and CRLF line ends on disk.
//
// `Document` holds one file in memory: read once, looked up and changed in memory, and written
// back whole (a temporary file in the same folder, flushed, then renamed over the old one), so
// a reader or a killed process never leaves half a file. The free functions read the file on
// every call (and a write writes it back whole): no cache between calls.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

namespace profile {

// A larger file is not read: it is a file that cannot be read (and so is never written over).
constexpr std::size_t kMostFileBytes = 16u << 20;

class Document {
 public:
  // The file's sections and keys; an empty document when the file is missing or cannot be read:
  // not a regular file, larger than kMostFileBytes, or a read error (`readable()` tells the two
  // apart).
  static Document read(const std::string& path);

  // False when the file exists but could not be read: writing over it would lose it.
  bool readable() const { return readable_; }
  // The value of a key (UTF-8), cut to bufferSize - 1 code-page bytes; nullopt when the section
  // or the key is missing. The first of several sections or keys of the same name counts.
  std::optional<std::string> value(const std::string& section, const std::string& key,
                                   std::size_t bufferSize) const;
  // The number of keys in the first section of that name (0 when there is none).
  std::size_t keyCount(const std::string& section) const;
  // Sets a key (creating the section and the key as needed, a new key at the end of its
  // section); a missing value deletes the key. False when nothing changed.
  bool set(const std::string& section, const std::string& key, const std::optional<std::string>& value);
  // Removes the first section of that name. False when there is none.
  bool removeSection(const std::string& section);
  // The file's bytes: every line ended by CRLF.
  std::string text() const;
  // Writes the whole file: a temporary file beside it, flushed to disk, renamed over it. False
  // when that fails (a missing folder, no right, a full disk) or when the path holds something
  // other than a regular file (a FIFO, a device, a folder); the old file is then untouched.
  bool write(const std::string& path) const;

 private:
  struct Section {
    std::string header;               // the header line as it stands
    std::vector<std::string> lines;   // its lines (code-page bytes, without line ends)
    std::unordered_map<std::string, std::size_t> keys;  // folded key -> first line holding it
  };
  Section* find(const std::string& foldedName);
  const Section* find(const std::string& foldedName) const;
  void index(Section& s);
  void indexSections();

  bool readable_ = true;
  std::vector<std::string> preface_;  // lines before the first section
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section
};

// The value of a key, cut to bufferSize - 1 code-page bytes; `fallback` when the file, the
// section or the key is missing.
std::string getString(const std::string& section, const std::string& key, const std::string& fallback,
                      std::size_t bufferSize, const std::string& path);
// Writes a key (creating the file, the section and the key as needed); a missing value deletes
// the key. False when the file cannot be written (a missing folder, no right).
bool writeString(const std::string& section, const std::string& key, const std::optional<std::string>& value,
                 const std::string& path);
// Removes a whole section. False when the file cannot be written.
bool deleteSection(const std::string& section, const std::string& path);
// Deletes the file, when it is one these functions read (a regular file within the read
// limit): what they cannot read is not theirs to delete either. False when it is left.
bool removeFile(const std::string& path);

}  // namespace profile

}  // namespace rt
