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

// Runs one step of the write; a failure code or an error raised counts as one failure. The
// first failure's code is kept for the reason the window shows.
template <class F>
bool step(::Form1& form, long& firstFailure, F&& fn) {
  long result = -1;
  try {
    result = fn();
  } catch (const std::exception&) {
  }
  if (result == rt::reg::Success) return true;
  ++form.RegisterErrors;
  if (firstFailure == rt::reg::Success) firstFailure = result;
  return false;
}

std::string why(long code) {
  if (code == rt::reg::AccessDenied) return "没有写入的权限（请以 root 身份运行）";
  if (code == rt::reg::InvalidParameter) return "程序所在文件夹的名称无法写入";
  return "无法打开或写入";
}

// The reason of a failed write under the button, the window grown to show it; none after a
// write that worked.
void showReason(::Form1& form, const rt::RegistryStore& store, long firstFailure) {
  constexpr double kDesignHeight = 1245, kReasonHeight = 540;
  bool failed = firstFailure != rt::reg::Success;
  form.lReason.Caption = failed ? "无法写入注册表 " + store.folder() + "：" + why(firstFailure) : "";
  form.lReason.Visible = failed;
  form.Height = failed ? kDesignHeight + kReasonHeight : kDesignHeight;
}

}  // namespace

void RegisterPath(Setup& s) {
  ::Form1& form = s.Form1();
  rt::RegistryStore& store = s.rt.registry;
  form.RegisterErrors = 0;
  long firstFailure = rt::reg::Success;
  rt::reg::Key key = 0;
  std::string keyPath = rt::CodePage::toAnsi(std::string(kKeyParent) + kKeyName);
  if (step(form, firstFailure, [&] { return store.createKey(keyPath, key); })) {
    step(form, firstFailure, [&] { return writeString(store, key, kPathValue, s.rt.services.programFolder()); });
    step(form, firstFailure, [&] { return writeString(store, key, kExecValue, kClientProgram); });
  }
  step(form, firstFailure, [&] { return store.closeKey(key); });
  showReason(form, store, firstFailure);
}

void FinishSetup(Setup& s) {
  if (s.Form1().RegisterErrors != 0) return;
  // Called from the window's own events: the window goes first, as the box must show alone,
  // and nothing of it is touched after this.
  s.Form1.Unload();
  s.rt.services.MsgBox(std::string(kProductName) + "导入注册表成功", "安装程序");
  s.rt.services.End();
}
