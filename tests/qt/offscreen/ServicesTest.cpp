// The small services: the command line, the second-instance lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <QCoreApplication>

#include "runtime/qt/QtServices.h"
#include "support/QtTestApp.h"

namespace {

TEST(QtServicesTest, TheCommandLineIsTheArgumentsJoinedWithSingleBlanksAndTrimmed) {
  struct Case {
    QStringList args;
    std::string line;
  };
  const Case cases[] = {
      {{}, ""},
      {{"  a$b$127.0.0.1$5000$北京 朝阳$0$  "}, "a$b$127.0.0.1$5000$北京 朝阳$0$"},
      {{"a$b$", "Pelmora", "hall$"}, "a$b$ Pelmora hall$"},
  };
  for (const Case& c : cases) EXPECT_EQ(rtqt::joinCommandLine(c.args), c.line);
}

// The lock lives in the runtime folder: each test takes one of its own, so tests running at
// the same time from this same program file do not hold each other's lock.
void ownRuntimeFolder(const char* name) {
  QString dir = QDir::tempPath() + "/dwrx-lock-test-" + name + "-" + QString::number(QCoreApplication::applicationPid());
  QDir().mkpath(dir);
  qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
}

TEST(QtServicesTest, TheSecondHolderOfTheProgramLockSeesAnotherInstance) {
  qttest::app();
  ownRuntimeFolder("second");
  rtqt::QtServices first({}), second({});
  EXPECT_FALSE(first.anotherInstanceRunning());
  EXPECT_FALSE(first.anotherInstanceRunning());  // asking again keeps the lock
  EXPECT_TRUE(second.anotherInstanceRunning());
  std::string path = rtqt::QtServices::lockPathFor(QCoreApplication::applicationFilePath().toStdString());
  EXPECT_NE(path, rtqt::QtServices::lockPathFor("/some/other/dwrx"));
}

TEST(QtServicesTest, TheLockGoesWithItsHolder) {
  qttest::app();
  ownRuntimeFolder("holder");
  {
    rtqt::QtServices first({});
    EXPECT_FALSE(first.anotherInstanceRunning());
  }
  rtqt::QtServices next({});
  EXPECT_FALSE(next.anotherInstanceRunning());
}

// The holder removes the lock file when it gives the lock up; a lock whose file was removed
// under a waiting instance is not taken for the running one.
TEST(QtServicesTest, TheLockFileGoesWithTheLock) {
  qttest::app();
  ownRuntimeFolder("file");
  std::string path = rtqt::QtServices::lockPathFor(QCoreApplication::applicationFilePath().toStdString());
  {
    rtqt::QtServices first({});
    EXPECT_FALSE(first.anotherInstanceRunning());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    first.releaseLock();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_FALSE(first.anotherInstanceRunning());  // taken again: a new file
  }
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
  rtqt::QtServices a({}), b({});
  EXPECT_FALSE(a.anotherInstanceRunning());
  EXPECT_TRUE(b.anotherInstanceRunning());
  a.releaseLock();
  EXPECT_FALSE(b.anotherInstanceRunning());
}

}  // namespace

#include <QApplication>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QTimer>

#include "runtime/qt/QtLoop.h"

namespace {

TEST(QtServicesTest, AMessageBoxWaitsForThePlayerWhileTimersRunUnderneath) {
  qttest::app();
  rtqt::QtLoop loop;
  rt::Timer t(loop, 20);
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  t.setEnabled(true);
  QString title, text;
  // The box is answered once the timer has run five times under it (or after 10 s, when
  // the check below fails): a loaded machine delays the timer, never the assertion's logic.
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || (ticks < 5 && waited.elapsed() < 10000)) return;
    poll.stop();
    title = box->windowTitle();
    text = box->text();
    box->accept();
  });
  poll.start(20);
  rtqt::QtServices services({});
  services.MsgBox(" Quorvan麻将游戏已经运行！", "警告");
  EXPECT_EQ(title, QString::fromUtf8("警告"));
  EXPECT_EQ(text, QString::fromUtf8(" Quorvan麻将游戏已经运行！"));
  EXPECT_GE(ticks, 5);  // the timer ran while the box was up
}

}  // namespace
