#pragma once
// Keyboard use as people expect it on a classroom machine: Alt (pressed and
// released) or F10 moves to the window's menu bar, the arrows move through
// it and into the menus, Enter chooses, Esc leaves. A disabled item is on
// the way too, and a screen reader says it is unavailable.

namespace setor {

// Installed once for the application, before the first window is shown.
void installMenuKeys();

}  // namespace setor
