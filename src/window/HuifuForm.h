#pragma once
// The quick-phrase window (huifu): the quick replies in List1 (section Phrase1 of chat.ini) and
// the voice phrases in List2 (section Phrase2), in phrase-number order, one list visible at a
// time; the title strip Label1 hides the window.
#include "runtime/Runtime.h"

struct Client;

class HuifuForm : public rt::Form {
 public:
  explicit HuifuForm(Client& c);
  void Form_Load() override;

  rt::Label Label1{*this, "Label1"};
  rt::ListBox List1{*this, "List1"};
  rt::ListBox List2{*this, "List2"};

  // Sends the selected quick reply (V0 = 2) or voice phrase (V0 = 1, V2 = 97) as chat.
  void List1_DblClick();
  void List2_DblClick();

 private:
  Client& c_;
};
