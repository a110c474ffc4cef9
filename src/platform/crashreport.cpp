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
char g_reportPath[kPathSize];
char g_fallbackReportPath[kPathSize];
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

// Writes the report file; answers the path written, or null.
const char* WriteReportFile(const CrashText& text) {
  for (const char* path : {static_cast<const char*>(g_reportPath), static_cast<const char*>(g_fallbackReportPath)}) {
    if (!*path) continue;
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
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
  // The walk starts in this handler; the faulting frame is where the context's program counter is.
  int count = backtrace(g_frames, kCrashMaxFrames);
  int first = 0;
  for (int i = 0; i < count; ++i) {
    if (reinterpret_cast<uintptr_t>(g_frames[i]) == pc) {
      first = i + 1;
      break;
    }
  }
  if (pc) AppendFrame(text, pc);
  for (int i = first; i < count; ++i) AppendFrame(text, reinterpret_cast<uintptr_t>(g_frames[i]));

#if defined(__x86_64__)
  if (uc) {
    text.Append("\r\n");
    AppendRegisters(text, uc);
  }
#endif

  text.Append("\r\nstack ");
  text.AppendHex(sp, 16);
  text.Append(" - ");
  text.AppendHex(sp + 1024, 16);
  text.Append("\r\n");
  if (sp && IsReadable(sp, 256)) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(sp);
    for (int line = 0; line < 16; ++line) {
      text.AppendHex(sp + static_cast<uintptr_t>(line) * 16, 16, true);
      text.Append(" : ");
      for (int i = 0; i < 16; ++i) {
        text.AppendHex(bytes[line * 16 + i], 2, true);
        text.Append(" ");
      }
      text.Append("\r\n");
    }
  } else {
    text.Append("(not readable)\r\n");
  }
  if (g_setup.appendClientState) g_setup.appendClientState(text);
}

bool InstallCrashSignalHandlers(const CrashHandlerSetup& setup) {
  g_setup = setup;
  if (g_installed.exchange(true)) return true;

  ssize_t length = readlink("/proc/self/exe", g_programPath, kPathSize - 1);
  g_programPath[length > 0 ? length : 0] = '\0';
  struct stat info {};
  if (stat(g_programPath, &info) == 0) {
    g_timeStamp = static_cast<uint32_t>(info.st_mtime);
    std::time_t time = info.st_mtime;
    if (!ctime_r(&time, g_timeStampText)) g_timeStampText[0] = '\0';
    g_timeStampText[std::strcspn(g_timeStampText, "\n")] = '\0';
  }
  if (!*g_reportPath) {
    const char* name = std::strrchr(g_programPath, '/');
    name = name ? name + 1 : g_programPath;
    char path[kPathSize];
    size_t folder = static_cast<size_t>(name - g_programPath);
    std::memcpy(path, g_programPath, folder);
    path[folder] = '\0';
    std::strncat(path, name, kPathSize - folder - 16);
    std::strcat(path, "-crash.txt");
    CopyPath(g_reportPath, path);
    std::strncpy(path, name, kPathSize - 16);
    path[kPathSize - 16] = '\0';
    std::strcat(path, "-crash.txt");
    CopyPath(g_fallbackReportPath, path);
  }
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
  CopyPath(g_reportPath, path);
  g_fallbackReportPath[0] = '\0';
}

const char* GetCrashReportPath() { return g_reportPath; }

void SetCrashReportShown(bool shown) { g_showReport.store(shown); }

}  // namespace plat
