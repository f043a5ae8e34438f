#pragma once
// Qt keys and mouse buttons as the program sees them: Windows virtual-key codes, the shift
// mask (1 Shift, 2 Ctrl, 4 Alt) and the button numbers (1 left, 2 right, 4 middle).
#include <Qt>

namespace rtqt {

// 0 for a key without a virtual-key code.
int virtualKey(int qtKey);
int shiftMask(Qt::KeyboardModifiers m);
int buttonNumber(Qt::MouseButton b);
int buttonMask(Qt::MouseButtons b);

}  // namespace rtqt
