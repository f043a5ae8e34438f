#pragma once
// Private profile (INI) files with the platform's semantics: sections and keys matched without
// regard to case, values trimmed and freed of one pair of surrounding quotes, code-page (GBK)
// bytes and CRLF line ends on disk. Every call reads (and a write rewrites) the file: no cache.
#include <optional>
#include <string>

namespace rt {

namespace profile {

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

}  // namespace profile

}  // namespace rt
