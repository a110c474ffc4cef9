// The crash report, written by child processes that fault.
#include "core/crash/crashhandler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "core/crash/crashstate.h"
#include "platform/crashreport.h"
#include "support/temp_dir.h"

namespace {

std::string g_markerPath;

void WriteMarker(const char* text) {
  int fd = open(g_markerPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd >= 0) {
    ssize_t ignored = write(fd, text, std::strlen(text));
    (void)ignored;
    close(fd);
  }
}
void FirstCallback() { WriteMarker("first"); }
void SecondCallback() { WriteMarker("second"); }

volatile int g_zero = 0;
int* volatile g_null = nullptr;

enum class Fault { Segv, Fpe, Abort, Trap };

[[noreturn]] void Crash(Fault fault) {
  switch (fault) {
    case Fault::Segv: *g_null = 1; break;
    case Fault::Fpe: g_zero = 10 / g_zero; break;
    case Fault::Abort: std::abort();
    case Fault::Trap: __builtin_trap();
  }
  _exit(99);  // not reached when the fault is caught
}

struct ChildResult {
  int signal = 0;  // the signal that ended the child, 0 when it exited
  std::string report;
  std::string marker;
};

// Runs the body in a child process that reports its crashes into the temporary folder.
template <class Body>
ChildResult RunChild(const kestest::TempDir& dir, Body body) {
  std::string reportPath = dir.File("crash.txt");
  g_markerPath = dir.File("marker.txt");
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    plat::SetCrashReportPath(reportPath.c_str());
    body();
    _exit(0);
  }
  ChildResult result;
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.report = kestest::ReadTextFile(reportPath);
  result.marker = kestest::ReadTextFile(g_markerPath);
  return result;
}

struct FaultCase {
  Fault fault;
  int signal;
  const char* code;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << "signal " << c.signal; }

class CrashReport : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CrashReport, ChildThatFaultsWritesTheReport) {
  kestest::TempDir dir;
  ChildResult result = RunChild(dir, [] {
    NoteLaunchedEffect(0x12);
    NoteLaunchedEffect(0x3A4);
    NoteCrashJobName("Novice");
    NoteCrashMapPosition("prontera", 150, 170);
    NoteCrashSourcePosition("src\\3dlib\\renderer.cpp", 321);
    if (!InstallCrashHandler(FirstCallback)) _exit(2);
    Crash(GetParam().fault);
  });
  EXPECT_EQ(result.signal, GetParam().signal);  // the process still ends by its signal
  const std::string& r = result.report;
  EXPECT_EQ(r.find("Module Name: /"), 0u) << r;
  EXPECT_NE(r.find("kestrune_tests\r\nTime Stamp: 0x"), std::string::npos);
  EXPECT_NE(r.find(std::string("\r\n\r\nException Type: ") + GetParam().code + "\r\n"), std::string::npos);
  // The backtrace: one line per frame with its module, the test program among them.
  size_t frames = 0;
  for (size_t at = r.find("\r\n0x"); at != std::string::npos; at = r.find("\r\n0x", at + 1)) {
    if (r.compare(at + 20, 1, "\t") == 0) ++frames;  // "\r\n0x" and 16 digits
  }
  EXPECT_GE(frames, 3u) << r;
  EXPECT_NE(r.find("\t/"), std::string::npos);
  EXPECT_NE(r.find("kestrune_tests\r\n"), std::string::npos);
  EXPECT_NE(r.find("rip: 0x"), std::string::npos);
  EXPECT_NE(r.find("rsp: 0x"), std::string::npos);
  EXPECT_NE(r.find("\r\nstack "), std::string::npos);
  EXPECT_NE(r.find("\r\nLaunch Info \r\n03A4 0012 0000 0000 0000 0000 0000 0000 \r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("\r\nJob : Novice\r\n"), std::string::npos);
  EXPECT_NE(r.find("\r\nprontera 150 170\r\n"), std::string::npos);
  EXPECT_NE(r.find("\r\nrenderer.cpp 321\r\n"), std::string::npos);
  EXPECT_LT(r.size(), plat::kCrashReportSize);
  EXPECT_EQ(result.marker, "first");
}

INSTANTIATE_TEST_SUITE_P(Faults, CrashReport,
                         ::testing::Values(FaultCase{Fault::Segv, SIGSEGV, "0xc0000005"},
                                           FaultCase{Fault::Fpe, SIGFPE, "0xc0000094"},
                                           FaultCase{Fault::Abort, SIGABRT, "0x40000015"},
                                           FaultCase{Fault::Trap, SIGILL, "0xc000001d"}));

TEST(CrashHandler, SecondInstallKeepsTheFirstCallbackAndUninstallDropsIt) {
  kestest::TempDir dir;
  ChildResult twice = RunChild(dir, [] {
    if (!InstallCrashHandler(FirstCallback)) _exit(2);
    if (InstallCrashHandler(SecondCallback)) _exit(3);
    Crash(Fault::Segv);
  });
  EXPECT_EQ(twice.signal, SIGSEGV);
  EXPECT_EQ(twice.marker, "first");

  kestest::TempDir other;
  ChildResult uninstalled = RunChild(other, [] {
    if (!InstallCrashHandler(FirstCallback)) _exit(2);
    UninstallCrashHandler();
    Crash(Fault::Segv);
  });
  EXPECT_EQ(uninstalled.signal, SIGSEGV);
  EXPECT_EQ(uninstalled.marker, "");  // the signal handlers stay; the callback went with the object
  EXPECT_NE(uninstalled.report.find("Exception Type:"), std::string::npos);
  EXPECT_EQ(uninstalled.report.find("prontera"), std::string::npos);  // no game mode: no map line
}

TEST(CrashText, EveryAppendStaysInsideTheBuffer) {
  char buffer[24];
  std::memset(buffer, 'z', sizeof(buffer));
  plat::CrashText text(buffer, 16);
  text.AppendHex(0xAB, 4, true);
  text.Append(" ");
  text.AppendDecimal(-1234);
  text.Append(" ");
  text.AppendHex(0xFFFFFFFFFFFFFFFFull, 16);
  EXPECT_EQ(text.Length(), 15u);
  EXPECT_STREQ(text.Text(), "00AB -1234 ffff");
  for (size_t i = 16; i < sizeof(buffer); ++i) EXPECT_EQ(buffer[i], 'z');

  // A whole report into a small buffer is cut, never overrun.
  char small[300 + 8];
  std::memset(small, 'z', sizeof(small));
  plat::CrashText report(small, 300);
  plat::WriteCrashReport(report, SIGSEGV, 1, 0, nullptr);
  EXPECT_EQ(report.Length(), 299u);
  for (size_t i = 300; i < sizeof(small); ++i) EXPECT_EQ(small[i], 'z');
}

}  // namespace
