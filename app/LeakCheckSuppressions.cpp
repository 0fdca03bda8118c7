// Built into the program only under the sanitizers: the leaks that
// LeakSanitizer reports at exit but that are no fault of the program's.

#include <sanitizer/lsan_interface.h>

// libdbus keeps the buffers of Qt's D-Bus connection thread until
// dbus_shutdown, which Qt never calls. Exported, so that the sanitizer's
// runtime finds it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
