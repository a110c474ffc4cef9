#include "context/windownotices.h"

namespace {

// A client without windows: nothing to tell.
class NoWindowNotices final : public IContextWindowNotices {
 public:
  void Tell(int, int, intptr_t) override {}
  void RefreshItemWindows() override {}
  void RefreshDataWindows() override {}
  void SetChatInputText(const char*) override {}
  bool IsWindowOpen(int) override { return false; }
  void ShowMessageBox(const char*, const char*, int, int) override {}
  void ManagerMessage(int, intptr_t, intptr_t, intptr_t) override {}
};

NoWindowNotices g_noWindows;
IContextWindowNotices* g_framework = &g_noWindows;
IContextWindowNotices* g_notices = nullptr;  // a test's own

}  // namespace

IContextWindowNotices& ContextWindowNotices() { return g_notices ? *g_notices : *g_framework; }

void SetContextWindowNotices(IContextWindowNotices* notices) { g_notices = notices; }

void SetWindowFrameworkNotices(IContextWindowNotices* notices) { g_framework = notices ? notices : &g_noWindows; }
