#pragma once
// The quick-phrase buttons imgword1 (quick replies) and imgword2 (voice phrases) beside the chat
// line; the phrase window itself is HuifuForm.
struct Client;

// Opens the phrase window with the button's list, switches the lists, or hides the window.
void imgword1_Click(Client& c);
void imgword2_Click(Client& c);
// Hover pictures of the two buttons.
void imgword1_MouseMove(Client& c);
void imgword2_MouseMove(Client& c);
// The location bar puts the normal pictures back (the buttons' and the warehouse button's).
void imgLocation_MouseMove(Client& c);
