#pragma once
// The small services on Qt: message boxes, the program folder, the command line, the
// second-instance lock, opening a page, the screen size.
#include <QStringList>
#include <functional>
#include <string>

#include "runtime/Services.h"

namespace rtqt {

class QtServices : public rt::Services {
 public:
  // args: the program's arguments without the program name. applicationTitle: the program's
  // name, which begins its lines on the error output and captions a message box without a title.
  explicit QtServices(const QStringList& args, std::string applicationTitle = "dwrx");
  ~QtServices() override;

  void MsgBox(const std::string& text, const std::string& title = {}) override;
  std::string programFolder() const override;
  std::string commandLine() const override { return commandLine_; }
  bool anotherInstanceRunning() override;
  void shellOpen(const std::string& url) override;
  int screenWidth() const override;
  int screenHeight() const override;

  // The lock file that marks a running instance of this program file.
  static std::string lockPathFor(const std::string& programFile);
  // Gives the instance lock up and removes its file (also done when the program ends).
  void releaseLock();

  // Runs before the program ends (the backend stops its sound and its sockets).
  std::function<void()> atEnd;

 protected:
  void beforeEnd() override {
    if (atEnd) atEnd();
    releaseLock();
  }
  // "<title>: <reason>" on the error output.
  void reportFailure(const std::string& reason) override;

 private:
  std::string commandLine_;
  std::string title_;
  int lockFd_ = -1;
  std::string lockPath_;
};

// The hall passes the whole line as one argument; several arguments are joined with single
// blanks. The result is trimmed.
std::string joinCommandLine(const QStringList& args);

}  // namespace rtqt
