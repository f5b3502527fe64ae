// Linked into every sanitized program, so that the leak check reports our leaks and not the system's.

// Graphics drivers hold memory in globals, which would look lost once the driver was unloaded.
extern "C" int dlclose(void*) { return 0; }

// The desktop's message bus, which SDL opens with a window, never frees its last buffer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
