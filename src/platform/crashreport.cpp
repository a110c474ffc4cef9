#include "platform/crashreport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace plat {

namespace {

constexpr size_t kPathSize = 4096;
constexpr size_t kMapsSize = 256 * 1024;
constexpr int kMaxMappings = 2048;

// Everything the handler touches, set aside before any crash.
struct Mapping {
  uintptr_t start;
  uintptr_t end;
  bool readable;
  const char* path;  // into g_maps, terminated
};

char g_report[kCrashReportSize];
char g_programPath[kPathSize];
char g_timeStampText[64];
uint32_t g_timeStamp = 0;
// Where the report goes, tried in order: the user's state folder (when $XDG_STATE_HOME names one),
// beside the program, the working folder. A path set by SetCrashReportPath replaces them all.
constexpr int kReportPlaces = 3;
char g_reportPaths[kReportPlaces][kPathSize];
// The folders to make before the first place is written ("$XDG_STATE_HOME", then its "kestrune").
char g_stateFolders[2][kPathSize];
// The client's own lines and the registers are written first, here, so that the frame list can be
// cut to leave them room.
char g_tail[kCrashReportSize];
std::atomic<bool> g_showReport{false};
char g_maps[kMapsSize];
Mapping g_mappings[kMaxMappings];
int g_mappingCount = 0;
void* g_frames[kCrashMaxFrames];
alignas(16) char g_alternateStack[256 * 1024];
CrashHandlerSetup g_setup;
std::atomic<bool> g_installed{false};
std::atomic<int> g_handling{0};

void CopyPath(char* to, const char* from) {
  std::strncpy(to, from ? from : "", kPathSize - 1);
  to[kPathSize - 1] = '\0';
}

// Windows exception codes that a reader of such reports knows, by signal.
uint32_t ExceptionCode(int signal, int code) {
  switch (signal) {
    case SIGSEGV:
    case SIGBUS: return 0xC0000005;  // access violation
    case SIGILL: return 0xC000001D;  // illegal instruction
    case SIGFPE:
      if (code == FPE_INTDIV) return 0xC0000094;  // integer division by zero
      if (code == FPE_INTOVF) return 0xC0000095;
      return 0xC0000090;  // floating-point fault
    case SIGABRT: return 0x40000015;  // fatal application exit
    default: return 0xE0000000u | static_cast<uint32_t>(signal);
  }
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

uintptr_t ParseHex(const char*& p, const char* end) {
  uintptr_t value = 0;
  for (; p < end; ++p) {
    char c = *p;
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    value = value * 16 + static_cast<uintptr_t>(digit);
  }
  return value;
}

// Reads /proc/self/maps with plain system calls into the table of mappings.
void ReadMappings() {
  g_mappingCount = 0;
  int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  size_t length = 0;
  while (length < kMapsSize - 1) {
    ssize_t got = read(fd, g_maps + length, kMapsSize - 1 - length);
    if (got <= 0) break;
    length += static_cast<size_t>(got);
  }
  close(fd);
  g_maps[length] = '\0';
  char* p = g_maps;
  char* end = g_maps + length;
  while (p < end && g_mappingCount < kMaxMappings) {
    char* lineEnd = static_cast<char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    if (!lineEnd) lineEnd = end;
    *lineEnd = '\0';
    const char* q = p;
    Mapping m{};
    m.start = ParseHex(q, lineEnd);
    if (q < lineEnd && *q == '-') ++q;
    m.end = ParseHex(q, lineEnd);
    if (q < lineEnd && *q == ' ') ++q;
    m.readable = q < lineEnd && *q == 'r';
    // The path is the sixth field; anonymous mappings have none.
    int field = 0;
    const char* path = q;
    while (path < lineEnd && field < 4) {
      while (path < lineEnd && *path != ' ') ++path;
      while (path < lineEnd && *path == ' ') ++path;
      ++field;
    }
    m.path = path < lineEnd ? path : "";
    g_mappings[g_mappingCount++] = m;
    p = lineEnd + 1;
  }
}

const Mapping* FindMapping(uintptr_t address) {
  for (int i = 0; i < g_mappingCount; ++i) {
    if (address >= g_mappings[i].start && address < g_mappings[i].end) return &g_mappings[i];
  }
  return nullptr;
}

bool IsReadable(uintptr_t start, size_t length) {
  const Mapping* m = FindMapping(start);
  return m && m->readable && start + length <= m->end;
}

// The raw bytes of the crashed thread's stack, whatever the sanitizers think of them (a sanitizer
// build keeps guard zones between the stack's variables). Byte by byte through volatile reads, so
// that no library copy (which a sanitizer checks) takes their place.
__attribute__((no_sanitize("address"))) void CopyStackBytes(uintptr_t from, uint8_t* to, size_t count) {
  const volatile uint8_t* source = reinterpret_cast<const volatile uint8_t*>(from);
  for (size_t i = 0; i < count; ++i) to[i] = source[i];
}

void AppendFrame(CrashText& text, uintptr_t address) {
  text.Append("0x");
  text.AppendHex(address, 16);
  text.Append("\t");
  const Mapping* m = FindMapping(address);
  text.Append(m && *m->path ? m->path : "?");
  text.Append("\r\n");
}

#if defined(__x86_64__)
void AppendRegisters(CrashText& text, const ucontext_t* context) {
  static const struct {
    const char* name;
    int index;
  } kRegisters[] = {{"rax", REG_RAX}, {"rbx", REG_RBX}, {"rcx", REG_RCX}, {"rdx", REG_RDX}, {"rsi", REG_RSI},
                    {"rdi", REG_RDI}, {"rbp", REG_RBP}, {"rsp", REG_RSP}, {"r8", REG_R8},   {"r9", REG_R9},
                    {"r10", REG_R10}, {"r11", REG_R11}, {"r12", REG_R12}, {"r13", REG_R13}, {"r14", REG_R14},
                    {"r15", REG_R15}, {"rip", REG_RIP}, {"efl", REG_EFL}};
  for (size_t i = 0; i < sizeof(kRegisters) / sizeof(kRegisters[0]); ++i) {
    text.Append(kRegisters[i].name);
    text.Append(": 0x");
    text.AppendHex(static_cast<uint64_t>(context->uc_mcontext.gregs[kRegisters[i].index]), 16);
    text.Append(i % 2 == 0 ? "\t" : "\r\n");
  }
}
#endif

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, data, length);
    if (written <= 0) return;
    data += written;
    length -= static_cast<size_t>(written);
  }
}

// Writes the report file; answers the path written, or null. The report holds registers and stack
// bytes (which may hold the login token): only its owner may read it, whatever mode an older report
// of the same name had.
const char* WriteReportFile(const CrashText& text) {
  for (const char* folder : g_stateFolders) {
    if (*folder) mkdir(folder, 0700);
  }
  for (const char* path : g_reportPaths) {
    if (!*path) continue;
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) continue;
    if (fchmod(fd, 0600) != 0) {
      close(fd);
      continue;
    }
    WriteAll(fd, text.Text(), text.Length());
    close(fd);
    return path;
  }
  return nullptr;
}

void ShowReport(const char* path) {
  if (!g_showReport.load() || !*g_programPath || !path) return;
  pid_t child = _Fork();
  if (child == 0) {
    char option[] = "--show-crash-report";
    char* argv[] = {g_programPath, option, const_cast<char*>(path), nullptr};
    execve(g_programPath, argv, environ);
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

// "<folder>/<program>-crash.txt" into a report place; an empty folder gives the bare name.
void SetReportPlace(char* place, const char* folder, const char* name) {
  char path[kPathSize];
  size_t length = folder ? std::strlen(folder) : 0;
  if (length + std::strlen(name) + 16 >= kPathSize) {
    place[0] = '\0';
    return;
  }
  std::memcpy(path, folder, length);
  if (length > 0 && path[length - 1] != '/') path[length++] = '/';
  path[length] = '\0';
  std::strcat(path, name);
  std::strcat(path, "-crash.txt");
  CopyPath(place, path);
}

void SetDefaultReportPaths() {
  const char* name = std::strrchr(g_programPath, '/');
  name = name ? name + 1 : g_programPath;
  const char* state = std::getenv("XDG_STATE_HOME");
  // Only an absolute folder is taken, as the base-directory rules of XDG say.
  if (state && state[0] == '/' && std::strlen(state) + 16 < kPathSize) {
    CopyPath(g_stateFolders[0], state);
    std::strcpy(g_stateFolders[1], state);
    std::strcat(g_stateFolders[1], "/kestrune");
    SetReportPlace(g_reportPaths[0], g_stateFolders[1], name);
  }
  char folder[kPathSize];
  size_t folderLength = static_cast<size_t>(name - g_programPath);
  std::memcpy(folder, g_programPath, folderLength);
  folder[folderLength] = '\0';
  SetReportPlace(g_reportPaths[1], folder, name);
  SetReportPlace(g_reportPaths[2], "", name);
}

void OnCrash(int signal, siginfo_t* info, void* context) {
  if (g_handling.exchange(1) != 0) {
    // Another thread is writing the report and will end the process.
    for (;;) pause();
  }
  CrashText text(g_report, sizeof(g_report));
  WriteCrashReport(text, signal, info ? info->si_code : 0, info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0,
                   context);
  const char* written = WriteReportFile(text);
  WriteAll(STDERR_FILENO, text.Text(), text.Length());
  ShowReport(written);
  if (g_setup.afterReport) g_setup.afterReport();
  // The handler was reset to the default on entry: raising again, unblocked, ends the process by
  // the signal.
  sigset_t mask;
  sigemptyset(&mask);
  sigaddset(&mask, signal);
  pthread_sigmask(SIG_UNBLOCK, &mask, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace

CrashText::CrashText(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {
  if (m_capacity > 0) m_buffer[0] = '\0';
}

void CrashText::Append(const char* text) { Append(text ? text : "", text ? std::strlen(text) : 0); }

void CrashText::Append(const char* text, size_t length) {
  if (m_capacity == 0) return;
  size_t room = m_capacity - 1 - m_length;
  if (length > room) length = room;
  std::memcpy(m_buffer + m_length, text, length);
  m_length += length;
  m_buffer[m_length] = '\0';
}

void CrashText::AppendHex(uint64_t value, int digits, bool upper) {
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char out[16];
  int count = 0;
  do {
    out[count++] = alphabet[value & 0xF];
    value >>= 4;
  } while (value != 0 && count < 16);
  while (count < digits && count < 16) out[count++] = '0';
  char reversed[16];
  for (int i = 0; i < count; ++i) reversed[i] = out[count - 1 - i];
  Append(reversed, static_cast<size_t>(count));
}

void CrashText::AppendDecimal(int64_t value) {
  char out[24];
  int count = 0;
  bool negative = value < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    out[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) out[count++] = '-';
  char reversed[24];
  for (int i = 0; i < count; ++i) reversed[i] = out[count - 1 - i];
  Append(reversed, static_cast<size_t>(count));
}

void WriteCrashReport(CrashText& text, int signal, int code, uintptr_t faultAddress, const void* context) {
  ReadMappings();
  text.Append("Module Name: ");
  text.Append(g_programPath);
  text.Append("\r\nTime Stamp: 0x");
  text.AppendHex(g_timeStamp, 8);
  text.Append(" - ");
  text.Append(g_timeStampText);
  text.Append("\r\n\r\nException Type: 0x");
  text.AppendHex(ExceptionCode(signal, code), 8);
  text.Append("\r\nSignal: ");
  text.Append(SignalName(signal));
  text.Append(" (");
  text.AppendDecimal(signal);
  text.Append(", code ");
  text.AppendDecimal(code);
  text.Append(") at 0x");
  text.AppendHex(faultAddress, 16);
  text.Append("\r\n\r\n");

  const auto* uc = static_cast<const ucontext_t*>(context);
  uintptr_t pc = 0, sp = 0;
#if defined(__x86_64__)
  if (uc) {
    pc = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
    sp = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
  }
#endif
  // The registers, the stack bytes and the client's lines come after the frames but are written
  // first: a deep stack cuts the frame list, never them.
  CrashText tail(g_tail, sizeof(g_tail));
#if defined(__x86_64__)
  if (uc) {
    tail.Append("\r\n");
    AppendRegisters(tail, uc);
  }
#endif
  tail.Append("\r\nstack ");
  tail.AppendHex(sp, 16);
  tail.Append(" - ");
  tail.AppendHex(sp + 1024, 16);
  tail.Append("\r\n");
  if (sp && IsReadable(sp, 256)) {
    uint8_t bytes[256];
    CopyStackBytes(sp, bytes, sizeof(bytes));
    for (int line = 0; line < 16; ++line) {
      tail.AppendHex(sp + static_cast<uintptr_t>(line) * 16, 16, true);
      tail.Append(" : ");
      for (int i = 0; i < 16; ++i) {
        tail.AppendHex(bytes[line * 16 + i], 2, true);
        tail.Append(" ");
      }
      tail.Append("\r\n");
    }
  } else {
    tail.Append("(not readable)\r\n");
  }
  if (g_setup.appendClientState) g_setup.appendClientState(tail);

  // The walk starts in this handler; the faulting frame is where the context's program counter is.
  int count = backtrace(g_frames, kCrashMaxFrames);
  int first = 0;
  for (int i = 0; i < count; ++i) {
    if (reinterpret_cast<uintptr_t>(g_frames[i]) == pc) {
      first = i + 1;
      break;
    }
  }
  // Room kept for the note of a cut list and for the tail.
  constexpr size_t kCutNoteRoom = 48;
  const size_t reserved = tail.Length() + kCutNoteRoom;
  int total = (pc ? 1 : 0) + (count - first);
  int written = 0;
  char lineBuffer[kPathSize + 64];
  for (int i = pc ? first - 1 : first; i < count; ++i) {
    uintptr_t address = i < first ? pc : reinterpret_cast<uintptr_t>(g_frames[i]);
    CrashText line(lineBuffer, sizeof(lineBuffer));
    AppendFrame(line, address);
    if (text.Length() + line.Length() + reserved >= text.Capacity()) break;
    text.Append(line.Text(), line.Length());
    ++written;
  }
  if (written < total) {
    text.Append("(");
    text.AppendDecimal(total - written);
    text.Append(" more frames)\r\n");
  }
  text.Append(tail.Text(), tail.Length());
}

namespace {

// The program's path and time stamp, read outside any handler.
void ReadProgramPath() {
  ssize_t length = readlink("/proc/self/exe", g_programPath, kPathSize - 1);
  g_programPath[length > 0 ? length : 0] = '\0';
  struct stat info {};
  if (stat(g_programPath, &info) == 0) {
    g_timeStamp = static_cast<uint32_t>(info.st_mtime);
    std::time_t time = info.st_mtime;
    if (!ctime_r(&time, g_timeStampText)) g_timeStampText[0] = '\0';
    g_timeStampText[std::strcspn(g_timeStampText, "\n")] = '\0';
  }
}

}  // namespace

bool InstallCrashSignalHandlers(const CrashHandlerSetup& setup) {
  g_setup = setup;
  if (g_installed.exchange(true)) return true;

  ReadProgramPath();
  if (!*g_reportPaths[0] && !*g_reportPaths[1] && !*g_reportPaths[2]) SetDefaultReportPaths();
  // backtrace loads its unwinder on first use; that must not happen inside the handler.
  backtrace(g_frames, 1);

  stack_t stack{};
  stack.ss_sp = g_alternateStack;
  stack.ss_size = sizeof(g_alternateStack);
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    if (sigaction(signal, &action, nullptr) != 0) return false;
  }
  return true;
}

void SetCrashReportPath(const char* path) {
  for (char* place : g_reportPaths) place[0] = '\0';
  for (char* folder : g_stateFolders) folder[0] = '\0';
  if (path) {
    CopyPath(g_reportPaths[0], path);
    return;
  }
  ReadProgramPath();
  SetDefaultReportPaths();
}

const char* GetCrashReportPath() {
  for (const char* path : g_reportPaths) {
    if (*path) return path;
  }
  return g_reportPaths[0];
}

void SetCrashReportShown(bool shown) { g_showReport.store(shown); }

}  // namespace plat
