/*
 * Builds a null-terminated argv over copies_, which must not be resized afterwards: pointers_
 * points into its strings.
 */
#include "runtime/qt/ProgramArguments.h"

#include <cstring>

namespace rtqt {

ProgramArguments::ProgramArguments(int argc, char** argv) : copies_(argv, argv + argc), argc_(argc) {
  for (std::string& s : copies_) pointers_.push_back(s.data());
  pointers_.push_back(nullptr);
  for (int i = 1; i < argc; ++i) std::memset(argv[i], 0, std::strlen(argv[i]));
}

}  // namespace rtqt
