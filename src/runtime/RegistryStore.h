#pragma once
// The registry of the local machine, kept in files: keys and their string values.
//
// The store's folder stands for HKEY_LOCAL_MACHINE. Each key is a folder under it, named by the
// parts of the key's path (SOFTWARE\Brenlow\dwrx is SOFTWARE/Brenlow/dwrx); the key's string
// values are the lines "name=value" of the text file "values" in that folder, in the system's
// code page (GBK), each line ended by a line feed. Key and value names match without regard to
// the case of Latin letters, as the registry's do; a name keeps the spelling it was first
// written with.
//
// Writing needs the rights that writing under HKEY_LOCAL_MACHINE needs: the file system's own
// permissions of the store's folder (root's, for the system folder). Every user can read it.
//
// The functions take names and values as code-page bytes and return the registry's result codes
// (0 for success).
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

namespace reg {
constexpr long Success = 0;
constexpr long AccessDenied = 5;
constexpr long InvalidHandle = 6;
constexpr long InvalidParameter = 87;
constexpr long CantOpen = 1011;
constexpr long CantRead = 1012;
constexpr long CantWrite = 1013;

constexpr int REG_SZ = 1;

using Key = int;  // an open key's handle; 0 is none
}  // namespace reg

class RegistryStore {
 public:
  // The system's store, unless the environment variable DWRX_REGISTRY names another folder.
  static constexpr const char* kSystemFolder = "/etc/dwrx-registry";
  static constexpr const char* kFolderVariable = "DWRX_REGISTRY";
  static constexpr const char* kValuesFile = "values";
  static std::string systemFolder();

  // An empty folder is a store that cannot be opened: every call fails.
  explicit RegistryStore(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  void setFolder(std::string folder) { folder_ = std::move(folder); }

  // Creates the key (and the keys on its path) or opens it when it exists. An empty path opens
  // the store's own key.
  long createKey(std::string_view subKey, reg::Key& key);
  // Writes a string value: `bytes` of `data` are taken, the terminating zero included (a value
  // ends at its first zero). Only REG_SZ is kept. A name holding "=" or a line break, or a value
  // holding a line break, cannot be kept in the text format and is refused.
  long setValue(reg::Key key, std::string_view name, int type, std::string_view data, std::size_t bytes);
  long closeKey(reg::Key key);

  // Reads a string value, for tools and tests; nothing when the key or the value is missing.
  std::optional<std::string> queryValue(std::string_view subKey, std::string_view name) const;

 private:
  std::string folder_;
  std::map<reg::Key, std::string> open_;  // handle -> the key's folder
  reg::Key nextKey_ = 1;
};

}  // namespace rt
