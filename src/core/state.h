#pragma once

// Every folder with module-level state keeps it in one struct with default values and one function
// that puts it back to its defaults (declared in that folder's state header). resetAll() restores the
// whole core at once; the window's controller resets its own state beside it.
namespace zw {

// Refused while a run holds its gate or a line runs (a platform callback inside either): lok false, a
// German message why, nothing changed.
void resetAll();

}  // namespace zw
