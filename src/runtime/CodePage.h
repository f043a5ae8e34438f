#pragma once
// The system code page (GBK, code page 936). Our texts are UTF-8; they become GBK bytes only on
// the wire and in the files that are code-page text. A character GBK lacks becomes "?".
#include <string>
#include <string_view>

namespace rt {

class CodePage {
 public:
  static std::string toAnsi(std::string_view utf8);
  static std::string fromAnsi(std::string_view gbk);
  // Code-page length of a UTF-8 text in bytes (two for a double-byte character).
  static std::size_t ansiLength(std::string_view utf8) { return toAnsi(utf8).size(); }
};

// Characters of a UTF-8 text, each as its own UTF-8 string (the runtime's Mid$ of length 1).
std::size_t utf8Length(std::string_view s);
std::string utf8Sub(std::string_view s, std::size_t start, std::size_t count);  // start 0-based

}  // namespace rt
