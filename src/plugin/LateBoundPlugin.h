#pragma once
// The item plug-in reached through the plug-in host: every member is a late-bound call by name,
// its arguments passed as values that the plug-in may write back. A call the plug-in cannot
// take is a run-time fault of the step that made it.
#include <memory>

#include "state/ItemPlugin.h"
#include "runtime/PluginHost.h"

class LateBoundPlugin : public ItemPlugin {
 public:
  explicit LateBoundPlugin(std::shared_ptr<rt::PluginObject> object) : object_(std::move(object)) {}

  rt::PluginObject& object() const { return *object_; }

  void rec_state(int kind, bool on) override;
  void rec_state(int kind, bool on, int position) override;
  void Rec_MSG(const std::array<std::uint8_t, 272>& packet) override;
  void ExitGame(int code) override;
  void SetKeyDown(int key) override;
  std::int16_t CheckSendBuff() override;
  void GetSendBuff(PropOutput& out) override;
  std::int16_t GetScoreInfo(PropScoreInfo& info) override;
  void InitShowNext(bool show) override;
  void FixBuffPos() override;
  bool SetUserinfo(const std::string& nickname, const std::string& account, std::uint8_t seatBit, int position,
                   bool credit, std::uint8_t sex, const std::string& title, const std::string& face) override;
  void ClearUser(int position) override;
  void Ainit(const std::string& file) override;
  void InitShowEnd() override;
  bool Initdll(const std::string& account, const std::string& credential, std::int32_t window, int scaleMode,
               int initArg) override;
  bool GetBaoInfo(ChestGeometry& geometry) override;
  void ShowGif(int which, bool on) override;
  void setbankstate(int state) override;
  void UpdataMyProp(bool on) override;

 private:
  rt::PluginValue call(const char* member, rt::PluginArgs& args);
  rt::PluginValue call(const char* member, rt::PluginArgs&& args) { return call(member, args); }

  std::shared_ptr<rt::PluginObject> object_;
};
