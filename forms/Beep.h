#pragma once
// The system's default beep. Every beep of the program goes through Beep(),
// so tests can count them.

#include <functional>

namespace quillo {

void Beep();

using BeepFunction = std::function<void()>;

// Makes Beep() call beep instead of the system's beep; returns what it
// called before. For tests.
BeepFunction ReplaceBeepFunction(BeepFunction beep);

}  // namespace quillo
