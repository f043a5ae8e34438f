// The id the runtime gives for a form's window is the X11 window the window system shows (the
// one an item plug-in is handed to draw into), made on the first ask.
#include <gtest/gtest.h>

#include "runtime/qt/QtRuntime.h"
#include "support/QtTestApp.h"

namespace {

TEST(FormWindowId, IsTheXWindowOfTheFormFoundByItsTitle) {
  qttest::app();
  rtqt::QtRuntime q({}, rtqt::checkDisplay());
  rt::Form form(q.rt.forms, "WindowIdTest");
  form.Caption = "Window id test";
  form.Width = 3000;
  form.Height = 2000;
  form.Show();
  std::uint64_t id = q.rt.forms.windowId(form);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(q.rt.forms.windowId(form), id) << "the same window every time";
  q.forms.sync();
  QApplication::processEvents();
  EXPECT_EQ(q.hall.findWindow("Window id test"), id);
}

}  // namespace
