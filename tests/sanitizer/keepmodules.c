// Preloaded (LD_PRELOAD) by scripts/sanitize.sh: dlclose leaves every module loaded. The OpenGL
// driver that SDL loads is unloaded again when its display closes; LeakSanitizer, which looks for
// leaks at exit, then finds the driver's own allocations held by a module that no longer exists
// and reports them as leaked. A module that stays keeps them reachable. Nothing of the client's
// own code is loaded as a module, so no leak of it is hidden.
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
