// The small services: the command line, the second-instance lock.
#include <gtest/gtest.h>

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

TEST(QtServicesTest, TheSecondHolderOfTheProgramLockSeesAnotherInstance) {
  qttest::app();
  rtqt::QtServices first({}), second({});
  EXPECT_FALSE(first.anotherInstanceRunning());
  EXPECT_FALSE(first.anotherInstanceRunning());  // asking again keeps the lock
  EXPECT_TRUE(second.anotherInstanceRunning());
  std::string path = rtqt::QtServices::lockPathFor(QCoreApplication::applicationFilePath().toStdString());
  EXPECT_NE(path, rtqt::QtServices::lockPathFor("/some/other/dwrx"));
}

TEST(QtServicesTest, TheLockGoesWithItsHolder) {
  qttest::app();
  {
    rtqt::QtServices first({});
    EXPECT_FALSE(first.anotherInstanceRunning());
  }
  rtqt::QtServices next({});
  EXPECT_FALSE(next.anotherInstanceRunning());
}

}  // namespace
