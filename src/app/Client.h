#pragma once
// The client: every program-wide state of the table client, the forms and the runtime
// services, owned by one object. Subsystem code takes it by reference.
#include "items/ItemsState.h"
#include "link/LinkState.h"
#include "moves/MovesState.h"
#include "runtime/Runtime.h"
#include "settlement/ScoreForm.h"
#include "settlement/SettlementState.h"
#include "table/TableState.h"
#include "window/MainForm.h"
#include "window/WindowState.h"

struct Client {
  explicit Client(rt::Runtime& runtime);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  rt::Runtime& rt;
  TableState table;
  MovesState moves;
  LinkState link;
  WindowState win;
  SettlementState settle;
  ItemsState items;

  rt::FormRef<::MainForm> MainForm;
  rt::FormRef<ScoreForm> Score;

  // The table window, loaded on first touch.
  ::MainForm& main() { return MainForm(); }
};
