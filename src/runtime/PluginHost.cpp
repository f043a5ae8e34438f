#include "runtime/PluginHost.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/PictureStore.h"
#include "runtime/RegistryStore.h"

namespace rt {

namespace {

using CreateFunction = PluginObject* (*)(const char*);

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Code loaded into the client must not be replaceable by anyone but the user who runs it and
// root: the library and every folder above it are owned by one of them and writable by no
// group and no other user. A folder with the sticky bit (/tmp) may be writable by all, as only
// an entry's owner can replace that entry.
bool ownedSafely(const std::string& path) {
  uid_t self = ::geteuid();
  std::string at = path;
  for (bool file = true;; file = false) {
    struct stat st {};
    if (::stat(at.c_str(), &st) != 0) return false;
    if (st.st_uid != 0 && st.st_uid != self) return false;
    bool sharedWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (sharedWrite && (file || (st.st_mode & S_ISVTX) == 0)) return false;
    if (at == "/") return true;
    std::size_t slash = at.find_last_of('/');
    at = slash == 0 ? "/" : at.substr(0, slash);
  }
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

void PluginHost::registerClass(const std::string& programId, PluginFactory factory) {
  classes_[programId] = std::move(factory);
}

std::string PluginHost::libraryPath(const std::string& programId) const {
  std::optional<std::string> value = registry_.queryValue(kClassesKey + programId, kLibraryValue);
  if (!value) return {};
  std::string path = *value;
  // A stored value may keep its terminating zero.
  if (std::size_t zero = path.find('\0'); zero != std::string::npos) path.resize(zero);
  // Only an absolute path: a relative one would be resolved against whatever the current folder is.
  if (path.empty() || path.front() != '/') return {};
  return isRegularFile(path) && ownedSafely(path) ? path : std::string();
}

bool PluginHost::available(const std::string& programId) const {
  return classes_.count(programId) != 0 || !libraryPath(programId).empty();
}

std::shared_ptr<PluginObject> PluginHost::create(const std::string& programId, std::string* error) {
  if (auto it = classes_.find(programId); it != classes_.end()) {
    std::shared_ptr<PluginObject> object = it->second();
    if (!object) setError(error, programId + ": the class made no object");
    return object;
  }
  std::string path = libraryPath(programId);
  if (path.empty()) {
    setError(error, programId + ": not registered");
    return nullptr;
  }
  void*& handle = libraries_[path];
  if (!handle) handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    setError(error, path + ": " + (why ? why : "cannot be loaded"));
    libraries_.erase(path);
    return nullptr;
  }
  auto make = reinterpret_cast<CreateFunction>(::dlsym(handle, kFactorySymbol));
  if (!make) {
    setError(error, path + ": no " + kFactorySymbol);
    return nullptr;
  }
  std::shared_ptr<PluginObject> object(make(programId.c_str()));
  if (!object) setError(error, path + ": does not serve " + programId);
  return object;
}

Picture pictureFromGif(std::vector<std::uint8_t> bytes) {
  struct Owned {
    std::vector<std::uint8_t> bytes;
    PictureData data;
  };
  auto owned = std::make_shared<Owned>();
  owned->bytes = std::move(bytes);
  int w = 0, h = 0;
  if (!PictureStore::gifSize(owned->bytes, w, h)) return {};
  owned->data.bytes = owned->bytes;
  owned->data.width = w;
  owned->data.height = h;
  return Picture(std::shared_ptr<const PictureData>(owned, &owned->data));
}

}  // namespace rt
