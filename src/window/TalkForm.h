#pragma once
// The chat log window (Talk): the chat lines, the client's notices and the received chat, wrapped,
// in one list below a title strip that closes the window when clicked.
#include "runtime/Runtime.h"

struct Client;

class TalkForm : public rt::Form {
 public:
  explicit TalkForm(Client& c);
  void Form_Load() override;

  rt::Label Label1{*this, "Label1"};
  rt::ListBox Text1{*this, "Text1"};

  // Alt then C in the log hides the window; the sequence is shared with the table's keys.
  void Text1_KeyDown(int key);

 private:
  Client& c_;
};
