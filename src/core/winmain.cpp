#include "core/winmain.h"

#include <cstdio>
#include <cstring>

#include "3dlib/graphicsdevice.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "context/clientcontext.h"
#include "core/clientinfo.h"
#include "core/commandline.h"
#include "core/crashhandler.h"
#include "core/errorbox.h"
#include "core/filesystem.h"
#include "core/launchertokens.h"
#include "core/mainthread.h"
#include "core/mainwnd.h"
#include "core/moderunner.h"
#include "core/setupregistry.h"
#include "core/singletons.h"
#include "core/soundmgr.h"
#include "core/startupstate.h"
#include "core/trace.h"
#include "data/mapinfomgr.h"
#include "modes/game/framepacing.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/window.h"
#include "resources/grannymodelres.h"
#include "resources/resourcecache.h"
#include "ui/msgstringtable.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowmgr.h"

namespace {

// Game-starter pages of the development service, opened after a restart-worthy display change.
constexpr const char* kDevStarterAddressPrimary = "https://dev.kestrune.example/starter";
constexpr const char* kDevStarterAddressOther = "https://dev.kestrune.example/starter-test";

void CreateFolderIfMissing(const char* name) {
  if (!plat::PathExists(name)) plat::CreateDirectory(name);
}

void EmptyCrashCallback() {}

void Shutdown() {
  TraceStep("shutdown: begin");
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->ReleaseHeldObject();
  InstanceCKesConnection()->Disconnect();
  CConnection::Cleanup();
  windows->RemoveAllWindows();
  windows->SaveRectInfo();
  InstanceCClientContext()->SaveOptions();
  CMapInfoMgr::DestroyInstance();
  InstanceCResourceCache()->UnloadAll();
  InstanceCTextureCache()->Clear();
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  device->DeleteFrameRenderer(InstanceCFrameRenderer());
  SetInstanceCFrameRenderer(nullptr);
  device->Destroy();
  PumpMessages();
  plat::Window().DestroyWindow(MainWindow);
  MainWindow = nullptr;
  TraceStep("shutdown: window destroyed");
  DestroyFirstSingletons();
  WaitForBackgroundWork();
  DestroyRemainingSingletons();
  TraceStep("shutdown: singletons destroyed");
  CSoundMgr::DestroyInstance();
  UninstallCrashHandler();
  if (RestartAfterExit) plat::OpenAddressInBrowser(RestartAddress());
  TraceStep("shutdown: done");
}

}  // namespace

std::string RestartAddress() {
  if (std::strstr(LaunchInfo.serviceWord, "Dev")) {
    return ServerType == 0 ? kDevStarterAddressPrimary : kDevStarterAddressOther;
  }
  return GetMsgString(3445);
}

int RunProgram(const char* commandLine) {
  if (!commandLine || std::strlen(commandLine) > 255) return -1;
  return plat::StartProgram(plat::SplitCommandLine(commandLine));
}

bool ApplyAiFolderUpdate() {
  if (!plat::PathExists("AI_patch") || !plat::PathExists("AI")) return false;
  if (plat::PathExists("AI_backup")) plat::DeletePathRecursive("AI_backup");
  if (!plat::RenamePath("AI", "AI_backup")) return false;
  return plat::RenamePath("AI_patch", "AI");
}

int WinMain(HINSTANCE instance, HINSTANCE, const char* commandLine, int showCommand) {
  const char* line = commandLine ? commandLine : "";
  SetMainThread();
  // The video library picks its own sound output; nothing to tell it here.
  if (!InstallCrashHandler(EmptyCrashCallback)) {
    ShowErrorBox("minidump install fail", 0);
    return 0;
  }

  CommandLineInfo args = ParseCommandLine(line);
  ApplyCommandLine(args);
  InstanceCReplayMgr()->SetKind(1);
  if (!args.hasLauncherToken) {
    ShowErrorBox(launcher::kNoTokenMessage, MB_OK);
    return 0;
  }
  if (args.accountFileRefused) {
    std::fprintf(stderr, "kestrune: the client-information file name after /account: is too long; using %s\n",
                 ClientInfoFileName);
  }

  InstanceCFileSystem()->AddPack("data.hvf");
  ReadClientInfo(ClientInfoFileName);
  ApplyAiFolderUpdate();
  // The launcher replaces itself on Linux through the package that installed it: no executable
  // update is applied here.
  InstanceCClientContext()->InitRuntimeState();
  if (!ReadSetupRegistry()) {
    // No setup tool runs on Linux: a first start writes its defaults.
    if (!WriteSetupRegistryDefaults() || !ReadSetupRegistry()) {
      std::fprintf(stderr, "kestrune: the setup values could not be stored; going on with the defaults\n");
    }
  }
  CreateFolderIfMissing("savedata");
  // Floating-point precision, the timer period and COM need nothing on this platform.
  TimerPeriod = 0;
  ResetFrameClock();
  TraceStep("startup: configuration read");

  if (!CSoundMgr::CreateInstance()) {
    ShowErrorBox("Audio System Init Failed", MB_OK);
    return 0;
  }
  InstanceCClientContext()->Init();
  InstanceCResourceCache()->LoadAliasTable("ResNameTable.txt");
  if (!CreateMainWindow(instance, showCommand)) return 1;
  TraceStep("startup: window created");

  DisplayMode mode;
  mode.width = static_cast<uint32_t>(g_screenWidth);
  mode.height = static_cast<uint32_t>(g_screenHeight);
  mode.bitsPerPixel = static_cast<uint32_t>(g_bitPerPixel);
  mode.refreshRate = 0;
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  if (device->Create(MainWindow, SetupSettings.guidDriver, SetupSettings.guidDevice, &mode, g_isFullScreenMode ? 7 : 6) < 0) {
    ShowErrorBox("Cannot init d3d OR hvf file has problem.", MB_OK);
    return 1;
  }
  TraceStep("startup: display created");

  CreateSingletonsResult singletons = CreateSingletons();
  if (!singletons.ok) {
    MessageBoxA(nullptr, singletons.text.c_str(), "ERROR", MB_OK);
    return 1;
  }
  TraceStep("startup: singletons created");

  CFrameRenderer* renderer = device->CreateFrameRenderer();
  SetInstanceCFrameRenderer(renderer);
  TraceStep("startup: renderer created");
  if (!ReplayMode && !CConnection::Startup()) return 1;
  SetFrameRate(60);
  plat::Window().SetFocus(MainWindow);
  if (g_isFullScreenMode) plat::Window().SetSystemCursorVisible(false);
  InstanceUIWindowMgr()->SetScreenSize(renderer->GetWidth(), renderer->GetHeight());
  InstanceUIWindowMgr()->LoadRectInfo();
  C3dGrannyModelRes::LoadFile("model\\3dmob\\guildflag90_1.gr2", 5, 0);
  InstanceCSkinMgr()->ScanSkins();
  BuildTrigTables();
  LoginStartState = ComputeLoginStartState(ServiceType, ServerType, ReplayMode);
  CreateFolderIfMissing("memo");
  CreateFolderIfMissing("Replay");
  CreateFolderIfMissing("Navigationdata");
  TraceStep("startup: mode loop");

  CModeRunner::Run(0, "login.rsw");

  Shutdown();
  return 0;
}
