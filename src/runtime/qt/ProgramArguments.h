#pragma once
// The program's arguments held in the program's own memory. The hall's command line carries the
// credential and the proxy password; the arguments the system shows (ps, /proc/PID/cmdline)
// are blanked once copied, so no other user can read them while the client runs.
#include <string>
#include <vector>

namespace rtqt {

class ProgramArguments {
 public:
  // Copies every argument, then overwrites the original argument strings (all but the
  // program's name) with zero bytes.
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  // The copies, in the form QApplication takes (it may take its own options out of them).
  int& argc() { return argc_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> copies_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

}  // namespace rtqt
