#pragma once
// The crash report of the client: installed second in start-up; an unexpected crash anywhere in the
// process writes the report (see platform/crashreport.h and core/crashstate.h), shows it, calls the
// callback and ends the process.

using CrashCallback = void (*)();

// False when a handler is installed already (the first callback stays) or cannot be made.
bool InstallCrashHandler(CrashCallback callback);
// Deletes the handler object; the signal handlers stay, without a callback.
void UninstallCrashHandler();

class CUnhandledExceptionHandler {
 public:
  explicit CUnhandledExceptionHandler(CrashCallback callback) : m_callback(callback) {}
  virtual ~CUnhandledExceptionHandler() = default;
  CrashCallback GetCallback() const { return m_callback; }

 private:
  CrashCallback m_callback;
};
