#pragma once
// Outside components created by program id and called late-bound: a member is named by a
// string and takes a list of values, which it may write back (arguments are by reference).
//
// A program id is served either by a class registered in-process (the headless runtime and the
// tests register theirs) or by a shared library that the registry store names: the string value
// "Library" of the key SOFTWARE\Classes\<program id> holds the library's absolute path. Nothing
// else is ever loaded: no path from the network, the current folder or a relative name. The
// library exports
//     extern "C" rt::PluginObject* dwrx_plugin_create(const char* programId);
// which returns a new object (owned by the host from then on) or null for an id it does not
// serve; it is built against this header.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/Picture.h"

namespace rt {

class PluginObject;
class RegistryStore;

// One argument or result. Empty (monostate) is an omitted argument or no result. Whole numbers
// of every width travel as 32-bit values; a two-dimensional table travels flat, row after row.
using PluginValue = std::variant<std::monostate, bool, std::int32_t, double, std::string, std::vector<std::uint8_t>,
                                 std::vector<std::int32_t>, std::vector<double>, std::vector<std::string>, Picture,
                                 PluginObject*>;
using PluginArgs = std::vector<PluginValue>;

// A call the object cannot take: no such member, or arguments of the wrong kind.
struct PluginError : std::runtime_error {
  explicit PluginError(const std::string& what) : std::runtime_error(what) {}
};

class PluginObject {
 public:
  virtual ~PluginObject() = default;
  // Runs the member `member` with `args`; throws PluginError when it cannot.
  virtual PluginValue call(std::string_view member, PluginArgs& args) = 0;
};

using PluginFactory = std::function<std::shared_ptr<PluginObject>()>;

class PluginHost {
 public:
  static constexpr const char* kClassesKey = "SOFTWARE\\Classes\\";
  static constexpr const char* kLibraryValue = "Library";
  static constexpr const char* kFactorySymbol = "dwrx_plugin_create";

  explicit PluginHost(const RegistryStore& registry) : registry_(registry) {}
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  // Serves `programId` in-process (in place of any library).
  void registerClass(const std::string& programId, PluginFactory factory);
  // Whether `programId` can be created: registered in-process, or named by the registry store
  // with an absolute path to an existing regular file that only its owner (root or the user
  // running the client) can write, in folders that only their owners can write.
  bool available(const std::string& programId) const;
  // A new object, or null when the id is served by nothing (or its library fails to load or
  // refuses the id). `error` receives the reason.
  std::shared_ptr<PluginObject> create(const std::string& programId, std::string* error = nullptr);

  // The library path that the registry store names for `programId`, when it is usable (see
  // available); empty otherwise.
  std::string libraryPath(const std::string& programId) const;

 private:
  const RegistryStore& registry_;
  std::map<std::string, PluginFactory> classes_;
  // Loaded libraries stay loaded for the life of the process: objects of them may outlive any
  // one caller, and their code must stay mapped while they do.
  std::map<std::string, void*> libraries_;
};

// Helpers for members written in C++: the argument at `i` as the kind T, or a PluginError.
template <typename T>
T& pluginArg(PluginArgs& args, std::size_t i, std::string_view member) {
  if (i >= args.size()) throw PluginError(std::string(member) + ": argument " + std::to_string(i) + " missing");
  T* v = std::get_if<T>(&args[i]);
  if (!v) throw PluginError(std::string(member) + ": argument " + std::to_string(i) + " of the wrong kind");
  return *v;
}

// A picture made from the bytes of a GIF (its natural size read from the header); empty when
// the bytes are not a GIF.
Picture pictureFromGif(std::vector<std::uint8_t> bytes);

}  // namespace rt
