#pragma once
// The two ways a step can stop early.
#include <stdexcept>
#include <string>

namespace rt {

// The program ends at once (the runtime's End): thrown through every handler up to the loop,
// which stops. The unload step of the main window does not run.
struct ProgramEnd {
  int code = 0;
};

// A fault the original runtime would have raised (an index past an array, a 16-bit overflow).
// The loop catches it at the event boundary: the rest of that step is skipped and the program
// goes on.
struct RuntimeFault : std::runtime_error {
  explicit RuntimeFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
