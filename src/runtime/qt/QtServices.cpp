#include "runtime/qt/QtServices.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace rtqt {

std::string joinCommandLine(const QStringList& args) { return args.join(' ').trimmed().toStdString(); }

QtServices::QtServices(const QStringList& args, std::string applicationTitle)
    : commandLine_(joinCommandLine(args)), title_(std::move(applicationTitle)) {}

QtServices::~QtServices() { releaseLock(); }

void QtServices::reportFailure(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", title_.c_str(), reason.c_str());
  std::fflush(stderr);
}

void QtServices::MsgBox(const std::string& text, const std::string& title) {
  // Each box is also noted on standard error, so a log shows what the player was told.
  std::fprintf(stderr, "%s: message box: %s\n", title_.c_str(), text.c_str());
  std::fflush(stderr);
  // exec() runs a nested event loop: timers and socket events go on underneath, as they did.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title.empty() ? title_ : title),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

std::string QtServices::programFolder() const {
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

std::string QtServices::lockPathFor(const std::string& programFile) {
  QString canonical = QFileInfo(QString::fromStdString(programFile)).canonicalFilePath();
  if (canonical.isEmpty()) canonical = QString::fromStdString(programFile);
  QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (dir.isEmpty() || !QFileInfo(dir).isWritable()) dir = QDir::tempPath();
  return (dir + "/dwrx-" + QString::fromLatin1(hash) + ".lock").toStdString();
}

// A lock per program file, held for the life of the process: the kernel drops it when the
// process ends in any way, so a crashed instance never leaves a stale lock behind. The holder
// removes the file when it ends; an instance that locked a file removed meanwhile (its path
// now names another file or none) tries again on the new one.
bool QtServices::anotherInstanceRunning() {
  if (lockFd_ >= 0) return false;
  std::string path = lockPathFor(QCoreApplication::applicationFilePath().toStdString());
  for (int attempt = 0; attempt < 5; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;  // no place for a lock: behave as the only instance
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return true;
    }
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      lockFd_ = fd;
      lockPath_ = path;
      return false;
    }
    ::close(fd);
  }
  return false;
}

// The file goes while the lock is still held, so no other instance can hold the same file.
void QtServices::releaseLock() {
  if (lockFd_ < 0) return;
  ::unlink(lockPath_.c_str());
  ::close(lockFd_);
  lockFd_ = -1;
  lockPath_.clear();
}

void QtServices::shellOpen(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

int QtServices::screenWidth() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int QtServices::screenHeight() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

}  // namespace rtqt
