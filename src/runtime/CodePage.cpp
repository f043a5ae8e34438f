/*
 * Converts text between UTF-8 and GBK through iconv, and counts and cuts UTF-8 by character
 * instead of by byte. Damaged input does not stop either job: the conversion writes a question
 * mark and goes on, and the counting steps by what the lead byte promises.
 */
#include "runtime/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace rt {

namespace {

// Length of the UTF-8 sequence starting with this byte (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  // Only the lead byte is looked at: 0xE4 >> 4 is 0xE, so 3 bytes, whether or not they follow.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Converts with iconv; an input sequence the target lacks becomes `replacement`.
std::string convert(std::string_view in, const char* to, const char* from, bool utf8Input) {
  iconv_t cd = iconv_open(to, from);
  // Without a converter the text comes back unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  std::vector<char> buf(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // Appended before the result is checked, because iconv may have converted part of the input
    // before it stopped.
    out.append(buf.data(), dst - buf.data());
    if (r != static_cast<std::size_t>(-1)) break;
    // Only the buffer was full; src and srcLeft have already moved on, so the next round continues
    // there.
    if (errno == E2BIG) continue;
    // Unconvertible or incomplete input: one "?" for the character, then go on.
    std::size_t skip = utf8Input ? sequenceLength(static_cast<unsigned char>(*src))
                                 : (static_cast<unsigned char>(*src) >= 0x81 && srcLeft >= 2 ? 2 : 1);
    // A character cut off at the end may promise more bytes than remain; srcLeft is unsigned and
    // would wrap.
    if (skip > srcLeft) skip = srcLeft;
    out.push_back('?');
    src += skip;
    srcLeft -= skip;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string CodePage::toAnsi(std::string_view utf8) { return convert(utf8, "GBK", "UTF-8", true); }

std::string CodePage::fromAnsi(std::string_view gbk) { return convert(gbk, "UTF-8", "GBK", false); }

std::size_t utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += sequenceLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

std::string utf8Sub(std::string_view s, std::size_t start, std::size_t count) {
  std::size_t i = 0, n = 0;
  while (i < s.size() && n < start) {
    i += sequenceLength(static_cast<unsigned char>(s[i]));
    ++n;
  }
  std::size_t j = i;
  n = 0;
  while (j < s.size() && n < count) {
    j += sequenceLength(static_cast<unsigned char>(s[j]));
    ++n;
  }
  // A cut-off last character can carry both indexes past the end, and substr throws when its start
  // lies there. A start beyond the text thus gives an empty string.
  if (i > s.size()) i = s.size();
  if (j > s.size()) j = s.size();
  return std::string(s.substr(i, j - i));
}

}  // namespace rt
