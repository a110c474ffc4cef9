// The crash report, written by child processes that fault.
#include "core/crash/crashhandler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include "3dlib/renderer.h"
#include "core/crash/crashstate.h"
#include "platform/crashreport.h"
#include "support/gfx_fixture.h"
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

// The faults are undefined behaviour on purpose: the sanitizer build must let them reach the
// handler under test instead of reporting them itself.
[[noreturn]] __attribute__((no_sanitize("undefined"))) void Crash(Fault fault) {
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
    ClearCrashState();  // effects launched by earlier tests in this process would show too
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

// A recursion deep enough that its frames alone would fill the report several times over.
void (*volatile g_crash)(Fault) = Crash;
[[gnu::noinline]] int Recurse(int depth) {
  volatile int here = depth;
  if (depth == 0) {
    g_crash(Fault::Segv);
    return 0;
  }
  return Recurse(depth - 1) + here;
}

TEST(CrashHandler, DeepStackCutsTheFrameListAndKeepsTheRest) {
  kestest::TempDir dir;
  ChildResult result = RunChild(dir, [] {
    NoteCrashJobName("Novice");
    NoteCrashMapPosition("prontera", 150, 170);
    NoteCrashSourcePosition("src\\3dlib\\renderer.cpp", 321);
    if (!InstallCrashHandler(FirstCallback)) _exit(2);
    Recurse(2000);
  });
  ASSERT_EQ(result.signal, SIGSEGV);
  const std::string& r = result.report;
  EXPECT_LT(r.size(), plat::kCrashReportSize);
  EXPECT_NE(r.find(" more frames)\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("rsp: 0x"), std::string::npos);
  EXPECT_NE(r.find("\r\nstack "), std::string::npos);
  EXPECT_NE(r.find("\r\nLaunch Info \r\n"), std::string::npos);
  EXPECT_NE(r.find("\r\nJob : Novice\r\n"), std::string::npos);
  EXPECT_NE(r.find("\r\nprontera 150 170\r\n"), std::string::npos);
  // The client's last line ends the report whole.
  const std::string last = "\r\nrenderer.cpp 321\r\n";
  ASSERT_GE(r.size(), last.size());
  EXPECT_EQ(r.substr(r.size() - last.size()), last);
}

// The report holds registers and stack bytes: it is written for its owner only, in the user's state
// folder when there is one, replacing an older report that anyone could read.
TEST(CrashHandler, ReportGoesToTheStateFolderReadableByItsOwnerOnly) {
  kestest::TempDir dir;
  const std::string state = dir.File("state");
  const std::string report = state + "/kestrune/kestrune_tests-crash.txt";
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("placeholder"), ""));
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    plat::SetCrashReportPath(nullptr);  // the default places, whatever ran in this process before
    if (!InstallCrashHandler(nullptr)) _exit(2);
    if (std::strcmp(plat::GetCrashReportPath(), report.c_str()) != 0) _exit(3);
    // An older report left readable by everyone.
    mkdir(state.c_str(), 0700);
    mkdir((state + "/kestrune").c_str(), 0700);
    int old = open(report.c_str(), O_WRONLY | O_CREAT, 0644);
    if (old < 0 || fchmod(old, 0644) != 0) _exit(4);
    close(old);
    Crash(Fault::Segv);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  struct stat info {};
  ASSERT_EQ(stat(report.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NE(kestest::ReadTextFile(report).find("Exception Type: 0xc0000005"), std::string::npos);
}

TEST(CrashState, EffectIdsArePrintedWholeAndTheRendererNotesItsStep) {
  ClearCrashState();
  NoteLaunchedEffect(0x12345);
  NoteLaunchedEffect(-1);
  NoteLaunchedEffect(0x2A);
  {
    kestest::RecordingGraphics graphics;
    ASSERT_TRUE(graphics.renderer->DrawScene());
  }
  char buffer[1024];
  plat::CrashText text(buffer, sizeof(buffer));
  AppendCrashClientState(text);
  const std::string r = text.Text();
  ClearCrashState();
  EXPECT_NE(r.find("\r\nLaunch Info \r\n002A FFFFFFFF 12345 0000 "), std::string::npos) << r;
  // The last step of a drawn scene, in the renderer's own file.
  EXPECT_NE(r.find("\r\nrenderer.cpp "), std::string::npos) << r;
  EXPECT_EQ(r.find("\r\nrenderer.cpp 0\r\n"), std::string::npos) << r;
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

  // A whole report into a small buffer is cut, never overrun; the frames give way first.
  char small[300 + 8];
  std::memset(small, 'z', sizeof(small));
  plat::CrashText report(small, 300);
  plat::WriteCrashReport(report, SIGSEGV, 1, 0, nullptr);
  EXPECT_LE(report.Length(), 299u);
  EXPECT_EQ(std::strlen(small), report.Length());
  EXPECT_NE(std::string(small).find(" more frames)\r\n"), std::string::npos) << small;
  for (size_t i = 300; i < sizeof(small); ++i) EXPECT_EQ(small[i], 'z');
  // A buffer too small even for the header is filled to its end.
  char tiny[40 + 8];
  std::memset(tiny, 'z', sizeof(tiny));
  plat::CrashText cut(tiny, 40);
  plat::WriteCrashReport(cut, SIGSEGV, 1, 0, nullptr);
  EXPECT_EQ(cut.Length(), 39u);
  for (size_t i = 40; i < sizeof(tiny); ++i) EXPECT_EQ(tiny[i], 'z');
}

}  // namespace
