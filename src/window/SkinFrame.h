#pragma once
// The skinned frame of the table window on screens large enough for one: eight pieces of the
// Skin picture painted once as the window's persistent drawing, and a title bar of its own with
// the icon, the caption, the drag area LbMove and the picture buttons ImgMin and ImgClose.
struct Client;

// Paints the frame and places the title bar (twips of the window).
void DrawSkinFrame(Client& c);
// The title-bar buttons (only member 0 answers).
void ImgClose_MouseDown(Client& c, int index);
void ImgClose_MouseUp(Client& c, int index);
void ImgClose_MouseMove(Client& c, int index);
void ImgClose_Click(Client& c, int index);
void ImgMin_MouseDown(Client& c, int index);
void ImgMin_MouseUp(Client& c, int index);
void ImgMin_MouseMove(Client& c, int index);
void ImgMin_Click(Client& c, int index);
// A left press on the drag area moves the window with the mouse.
void LbMove_MouseDown(Client& c, int button);
void LbMove_MouseMove(Client& c);
// The bare window under the mouse: both buttons back to their normal pictures.
void MainForm_MouseMove(Client& c);
// After a hover, both buttons back to their normal pictures, on the title band and on the
// table's top edge alike (the drag area, the bare window and the bare table call it).
void ResetCaptionButtons(Client& c);
