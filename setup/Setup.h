#pragma once
// dwrxsetup: records the folder the client is installed in and the client's program file name
// under the client's registry key of the local machine, where the game hall looks them up.
#include "Form1.h"
#include "runtime/Runtime.h"

inline constexpr const char* kProductName = "Quorvan麻将";
// The key, under HKEY_LOCAL_MACHINE, and its two string values.
inline constexpr const char* kKeyParent = "SOFTWARE\\Brenlow\\";
inline constexpr const char* kKeyName = "dwrx";
inline constexpr const char* kPathValue = "pathname";
inline constexpr const char* kExecValue = "exec";
// The client's program file as installed beside the setup program.
inline constexpr const char* kClientProgram = "dwrx";

struct Setup {
  explicit Setup(rt::Runtime& runtime);
  Setup(const Setup&) = delete;
  Setup& operator=(const Setup&) = delete;

  rt::Runtime& rt;
  rt::FormRef<::Form1> Form1;
};

// Loads and shows the window; its load step writes the key.
void StartSetup(Setup& s);
// Writes the key again; every failed step adds one to RegisterErrors and the next step runs.
void RegisterPath(Setup& s);
// After a write without failures: closes the window, shows the success box and ends the program.
void FinishSetup(Setup& s);
