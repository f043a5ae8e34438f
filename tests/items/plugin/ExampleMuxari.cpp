// An example item plug-in built as a shared library: it serves "Tolvane.Muxari", is ready
// when started with an account, offers no chests, and answers each received packet with one
// text output naming the packet's command.
#include <string>

#include "runtime/PluginHost.h"

namespace {

class ExampleMuxari : public rt::PluginObject {
 public:
  rt::PluginValue call(std::string_view member, rt::PluginArgs& args) override {
    if (member == "Initdll") return !rt::pluginArg<std::string>(args, 0, member).empty();
    if (member == "GetBaoInfo") return false;
    if (member == "Rec_MSG") {
      const auto& packet = rt::pluginArg<std::vector<std::uint8_t>>(args, 0, member);
      if (packet.size() == 272) pending_ = "packet " + std::to_string(packet[3]);
      return {};
    }
    if (member == "CheckSendBuff") return std::int32_t{pending_.empty() ? 0 : 1};
    if (member == "GetSendBuff") {
      rt::pluginArg<std::string>(args, 1, member) = pending_;
      rt::pluginArg<std::int32_t>(args, 3, member) = 0;
      pending_.clear();
      return {};
    }
    if (member == "SetUserinfo" ) return true;
    if (member == "GetScoreInfo") return std::int32_t{0};
    if (member == "Missing") throw rt::PluginError("no member Missing");
    return {};
  }

 private:
  std::string pending_;
};

}  // namespace

extern "C" rt::PluginObject* dwrx_plugin_create(const char* programId) {
  return std::string(programId) == "Tolvane.Muxari" ? new ExampleMuxari : nullptr;
}
