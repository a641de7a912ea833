#if defined(__SANITIZE_ADDRESS__)

// The graphics driver is unloaded before the leak check, and all that it held then looks leaked.
extern "C" int dlclose(void*) { return 0; }

#endif
