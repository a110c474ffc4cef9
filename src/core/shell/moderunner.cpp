#include "core/shell/moderunner.h"

#include <cstring>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/confinedname.h"
#include "core/shell/mode.h"
#include "core/shell/shellstate.h"
#include "platform/log.h"
#include "platform/process.h"

namespace {

struct RunnerState {
  int32_t running = 1;
  CMode* current = nullptr;
  char sceneName[40] = {};
  char nextSceneName[40] = {};
  int32_t currentType = 0;
  int32_t nextType = 0;
  CModeRunner::ModeFactory factory;
};

RunnerState g_runner;

CMode* CreateMode(int type) {
  return g_runner.factory ? g_runner.factory(type) : nullptr;
}

void OpenServiceSiteIfNeeded() {
  if (ClientInfo.ServiceType == kServiceIndia) plat::OpenAddressInBrowser(CModeRunner::kServiceSiteAddress);
}

}  // namespace

bool CopySceneName(char (&dest)[40], const char* name) {
  size_t n = name ? std::strlen(name) : 0;
  if (n >= sizeof(dest)) {
    plat::LogWarning("scene name of %zu characters refused", n);
    dest[0] = '\0';
    return false;
  }
  std::memcpy(dest, name ? name : "", n + 1);
  return true;
}

void CModeRunner::Run(int type, const char* sceneName) {
  g_runner.currentType = g_runner.nextType = type;
  CopySceneName(g_runner.sceneName, sceneName);
  CopySceneName(g_runner.nextSceneName, sceneName);
  while (g_runner.running == 1 && !ShellState.QuitRequested) {
    g_runner.currentType = g_runner.nextType;
    std::memcpy(g_runner.sceneName, g_runner.nextSceneName, sizeof(g_runner.sceneName));
    CMode* mode = CreateMode(g_runner.currentType);
    if (!mode) break;
    g_runner.current = mode;
    mode->Initialize(g_runner.sceneName);
    plat::LogTrace("mode: %d on %s", g_runner.currentType, g_runner.sceneName);
    mode->RunLoop();
    mode->Shutdown();
    g_runner.current = nullptr;
    delete mode;
  }
}

void CModeRunner::ChangeMode(int type, const char* sceneName) {
  // A name that does not fit, or that would leave the data folder (scene names come from the
  // server), changes nothing: the current mode goes on.
  if (sceneName && !AcceptConfinedName(sceneName, "scene")) return;
  char name[40];
  if (!CopySceneName(name, sceneName)) return;
  if (g_runner.current) g_runner.current->m_isRunning = 0;
  std::memcpy(g_runner.nextSceneName, name, sizeof(name));
  g_runner.nextType = type;
}

void CModeRunner::Quit() {
  if (g_runner.current) g_runner.current->m_isRunning = 0;
  OpenServiceSiteIfNeeded();
  g_runner.running = 0;
}

CMode* CModeRunner::CurrentMode() { return g_runner.current; }

int CModeRunner::CurrentType() { return g_runner.currentType; }

const char* CModeRunner::SceneName() { return g_runner.sceneName; }

int CModeRunner::NextType() { return g_runner.nextType; }

const char* CModeRunner::NextSceneName() { return g_runner.nextSceneName; }

bool CModeRunner::IsRunning() { return g_runner.running == 1; }

void CModeRunner::SetModeFactory(ModeFactory factory) { g_runner.factory = std::move(factory); }

void CModeRunner::Reset() {
  ModeFactory factory = std::move(g_runner.factory);
  g_runner = RunnerState();
  g_runner.factory = std::move(factory);
}
