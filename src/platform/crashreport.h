#pragma once
// The crash report: handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT that run on an
// alternate stack and write a text report (the program, the exception, a backtrace with the module
// of each address, the registers, the stack bytes and the client's own lines) into memory set aside
// beforehand, then to a file and to standard error, and show it in a dialog when a display exists.
// Nothing in the handler allocates or takes a lock; every append is bounded by the buffer. A report
// too long for it loses frames at the end of its backtrace, never the registers, the stack bytes or
// the client's lines.
#include <cstddef>
#include <cstdint>

namespace plat {

// Appends to a fixed buffer; what does not fit is cut, and the text stays terminated.
class CrashText {
 public:
  CrashText(char* buffer, size_t capacity);
  void Append(const char* text);
  void Append(const char* text, size_t length);
  // Zero-padded hexadecimal of the given number of digits (more when the value needs them).
  void AppendHex(uint64_t value, int digits, bool upper = false);
  void AppendDecimal(int64_t value);
  const char* Text() const { return m_buffer; }
  size_t Length() const { return m_length; }
  size_t Capacity() const { return m_capacity; }

 private:
  char* m_buffer;
  size_t m_capacity;
  size_t m_length = 0;
};

struct CrashHandlerSetup {
  // Appends the client's own lines after the stack bytes. Runs inside the handler: it may only
  // read memory and append.
  void (*appendClientState)(CrashText& text) = nullptr;
  // Runs after the report was written and shown; the process ends afterwards.
  void (*afterReport)() = nullptr;
};

// Installs the handlers (once; later calls only replace the setup) and prepares everything the
// handler needs: the alternate stack, the program's path and time stamp, the report's path.
bool InstallCrashSignalHandlers(const CrashHandlerSetup& setup);
// The report file "<program>-crash.txt", readable by its owner only (mode 0600): in the user's state
// folder "$XDG_STATE_HOME/kestrune/" when that variable names one, else beside the program, or in
// the working folder when neither can be written. SetCrashReportPath names the one file instead; a
// null path goes back to those places, as the environment names them at that call.
void SetCrashReportPath(const char* path);
const char* GetCrashReportPath();
// Whether the report is shown: by starting the program again with "--show-crash-report <file>",
// which only the client itself understands. Off unless the client turns it on.
void SetCrashReportShown(bool shown);
// Shows a written report in a dialog with "Copy" and "Exit"; the entry of "--show-crash-report".
int RunCrashReportDialog(const char* reportPath);

// The size of the report buffer and the most frames walked.
constexpr size_t kCrashReportSize = 8096;
constexpr int kCrashMaxFrames = 512;

// Writes the report of a signal into the buffer as the handler does (tests call it directly).
void WriteCrashReport(CrashText& text, int signal, int code, uintptr_t faultAddress, const void* context);

}  // namespace plat
