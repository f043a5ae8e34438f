#pragma once
// Small services of the platform: message boxes, the program folder and command line, the
// second-instance check, opening a page, the screen size and ending the program.
#include <functional>
#include <string>
#include <vector>

#include "runtime/Errors.h"

namespace rt {

class Services {
 public:
  virtual ~Services() = default;

  // A modal box with an OK button; an empty title shows the application's title. Timers and
  // socket events go on running while it is up.
  virtual void MsgBox(const std::string& text, const std::string& title = {}) = 0;
  // The folder of the program file, without a trailing separator except at the root.
  virtual std::string programFolder() const = 0;
  // The command line the program was started with, trimmed.
  virtual std::string commandLine() const = 0;
  // Claims this program file's single-instance lock; true when another instance holds it.
  virtual bool anotherInstanceRunning() = 0;
  virtual void shellOpen(const std::string& url) = 0;
  virtual int screenWidth() const = 0;   // pixels
  virtual int screenHeight() const = 0;  // pixels

  // Ends the program at once: nothing after it runs, the unload steps do not run.
  [[noreturn]] void End(int code = 0) {
    beforeEnd();
    throw ProgramEnd{code};
  }
  // Ends the program because something it needs is missing: the reason goes to the error
  // output and the code (not 0) is the program's exit status.
  [[noreturn]] void Fail(int code, const std::string& reason) {
    reportFailure(reason);
    End(code);
  }

 protected:
  virtual void beforeEnd() {}
  virtual void reportFailure(const std::string& reason) = 0;
};

// Recorded services for the headless runtime.
class VirtualServices : public Services {
 public:
  struct Box {
    std::string text, title;
  };

  void MsgBox(const std::string& text, const std::string& title = {}) override;
  std::string programFolder() const override { return folder; }
  std::string commandLine() const override { return command; }
  bool anotherInstanceRunning() override { return secondInstance; }
  void shellOpen(const std::string& url) override { opened.push_back(url); }
  int screenWidth() const override { return screenW; }
  int screenHeight() const override { return screenH; }

  std::string folder = "/opt/dwrx";
  std::string command;
  bool secondInstance = false;
  int screenW = 1280, screenH = 1024;
  std::vector<Box> boxes;
  std::vector<std::string> opened;
  int ends = 0;
  std::vector<std::string> failures;  // the reasons of Fail, in order
  // Runs while a box is up (a test may pump the loop here, as the real box does).
  std::function<void(const Box&)> whileBoxShown;

 protected:
  void beforeEnd() override { ++ends; }
  void reportFailure(const std::string& reason) override { failures.push_back(reason); }
};

}  // namespace rt
