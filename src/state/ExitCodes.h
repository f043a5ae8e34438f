#pragma once
// The table client's exit status when it cannot start: each says what was missing (the
// reason also goes to the error output). 0 is every normal end. dwrxsetup ends with
// kNoDisplay, too, when it has no display for its window.
namespace exitcode {

constexpr int kNoCommandLine = 2;   // none, or not one the hall writes
constexpr int kAlreadyRunning = 3;  // this program file runs already
constexpr int kNoHall = 4;          // no hall window of the expected title
constexpr int kNoServer = 5;        // the game server refused or could not be reached
constexpr int kNoDisplay = 6;       // no X display to open the table window on

}  // namespace exitcode
