#include "Setup.h"

#include <exception>
#include <string>

Setup::Setup(rt::Runtime& runtime)
    : rt(runtime), Form1([this] { return std::make_unique<::Form1>(*this); }) {}

void StartSetup(Setup& s) { s.Form1().Show(); }

namespace {

// Writes a text as a string value in the code page, with its terminating zero. A text the code
// page cannot hold (a folder name with characters outside it) would reach the hall as another
// path, so it is a failure, not a value.
long writeString(rt::RegistryStore& store, rt::reg::Key key, const std::string& name, const std::string& text) {
  std::string ansi = rt::CodePage::toAnsi(text);
  if (rt::CodePage::fromAnsi(ansi) != text) return rt::reg::InvalidParameter;
  return store.setValue(key, rt::CodePage::toAnsi(name), rt::reg::REG_SZ, ansi, ansi.size() + 1);
}

// Runs one step of the write; a failure code or an error raised counts as one failure.
template <class F>
bool step(::Form1& form, F&& fn) {
  long result = -1;
  try {
    result = fn();
  } catch (const std::exception&) {
  }
  if (result == rt::reg::Success) return true;
  ++form.RegisterErrors;
  return false;
}

}  // namespace

void RegisterPath(Setup& s) {
  ::Form1& form = s.Form1();
  rt::RegistryStore& store = s.rt.registry;
  form.RegisterErrors = 0;
  rt::reg::Key key = 0;
  std::string keyPath = rt::CodePage::toAnsi(std::string(kKeyParent) + kKeyName);
  if (step(form, [&] { return store.createKey(keyPath, key); })) {
    step(form, [&] { return writeString(store, key, kPathValue, s.rt.services.programFolder()); });
    step(form, [&] { return writeString(store, key, kExecValue, kClientProgram); });
  }
  step(form, [&] { return store.closeKey(key); });
}

void FinishSetup(Setup& s) {
  if (s.Form1().RegisterErrors != 0) return;
  // Called from the window's own events: the window goes first, as the box must show alone,
  // and nothing of it is touched after this.
  s.Form1.Unload();
  s.rt.services.MsgBox(std::string(kProductName) + "导入注册表成功", "安装程序");
  s.rt.services.End();
}
