#pragma once

#include <string>

// Why the game cannot start, in a small window of the game's own, set in the game's type with an
// OK button: for displays where the system's box cannot be shown, such as an X server without its
// core fonts. Waits until the window is closed (OK, Return, Escape or the window's own close);
// returns false at once where no window can be opened.
bool ShowRefusalWindow(const std::string& title, const std::string& message);
