#pragma once
// The runtime layer as the program sees it: one bundle of the platform's services, built by a
// backend (the headless one below, or the real one in runtime/qt).
#include "runtime/CodePage.h"
#include "runtime/Form.h"
#include "runtime/HallLink.h"
#include "runtime/Input.h"
#include "runtime/Loop.h"
#include "runtime/PictureStore.h"
#include "runtime/PluginHost.h"
#include "runtime/Random.h"
#include "runtime/RegistryStore.h"
#include "runtime/Services.h"
#include "runtime/Socket.h"
#include "runtime/Sound.h"
#include "runtime/Vb.h"
#include "runtime/VirtualLoop.h"
#include "runtime/VirtualNetwork.h"
#include "runtime/WebPanel.h"

namespace rt {

struct Runtime {
  Runtime(Loop& l, Services& s, SoundDevice& snd, HallLink& h, Network* net, const PictureStore& pics)
      : loop(l), services(s), sound(snd), hall(h), network(net), pictures(pics), input(l) {}
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Loop& loop;
  Services& services;
  SoundDevice& sound;
  HallLink& hall;
  Network* network;
  const PictureStore& pictures;
  Random random;
  Forms forms;
  Input input;
  RegistryStore registry{RegistryStore::systemFolder()};
  PluginHost plugins{registry};
  // Loads the web panels' pages; without a browser every navigation fails.
  UnavailableWeb unavailableWeb{loop};
  WebEngine* web = &unavailableWeb;
};

// The headless runtime: virtual clock, recorded services, in-process hall.
struct VirtualRuntime {
  // Its registry has no folder until a test gives it one.
  VirtualRuntime() {
    rt.registry.setFolder({});
    rt.web = &web;
  }
  VirtualRuntime(const VirtualRuntime&) = delete;
  VirtualRuntime& operator=(const VirtualRuntime&) = delete;

  VirtualLoop loop;
  VirtualServices services;
  VirtualSound sound;
  VirtualHall hall;
  VirtualNetwork network{loop};
  PictureStore pictures;
  VirtualWeb web;
  Runtime rt{loop, services, sound, hall, &network, pictures};
};

}  // namespace rt
