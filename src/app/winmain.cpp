#include "app/winmain.h"

#include <cstdio>
#include <cstring>

#include "3dlib/graphicsdevice.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "app/commandline.h"
#include "app/launchertokens.h"
#include "app/mainwnd.h"
#include "app/singletons.h"
#include "context/clientcontext.h"
#include "context/optionoperations.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/setupregistry.h"
#include "core/config/startupstate.h"
#include "core/crash/crashhandler.h"
#include "core/file/diskpath.h"
#include "core/file/filesystem.h"
#include "core/shell/errorbox.h"
#include "core/shell/framepacing.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/syslib/mainthread.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/cipherkeys.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/window.h"
#include "resources/grannymodelres.h"
#include "resources/resourcecache.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowmgr.h"

namespace {

// Game-starter pages of the development service, opened after a restart-worthy display change.
constexpr const char* kDevStarterAddressPrimary = "https://dev.kestrune.example/starter";
constexpr const char* kDevStarterAddressOther = "https://dev.kestrune.example/starter-test";

// Folder names are matched without regard to case: an existing "SaveData" is "savedata".
void CreateFolderIfMissing(const char* name) {
  const std::string path = DiskPathOf(name);
  if (!plat::PathExists(path)) plat::CreateDirectory(path);
}

void EmptyCrashCallback() {}

void Shutdown() {
  plat::LogTrace("shutdown: begin");
  UIWindowMgr* windows = InstanceUIWindowMgr();
  windows->ReleaseHeldObject();
  InstanceCKesConnection()->Disconnect();
  CConnection::Cleanup();
  windows->RemoveAllWindows();
  windows->SaveRectInfo();
  SaveOptions(*InstanceCClientContext());
  DestroySingletons(ShutdownStep::BeforeUnload);
  InstanceCResourceCache()->UnloadAll();
  InstanceCTextureCache()->Clear();
  DestroySingletons(ShutdownStep::Renderer);
  InstanceCGraphicsDevice()->Destroy();
  PumpMessages();
  plat::Window().DestroyWindow(ShellState.MainWindow);
  ShellState.MainWindow = nullptr;
  plat::LogTrace("shutdown: window destroyed");
  DestroySingletons(ShutdownStep::First);
  WaitForBackgroundWork();
  DestroySingletons(ShutdownStep::Remaining);
  plat::LogTrace("shutdown: singletons destroyed");
  DestroySingletons(ShutdownStep::Sound);
  UninstallCrashHandler();
  if (StartupState.RestartAfterExit) plat::OpenAddressInBrowser(RestartAddress());
  plat::LogTrace("shutdown: done");
}

}  // namespace

std::string RestartAddress() {
  if (std::strstr(StartupState.LaunchInfo.serviceWord, "Dev")) {
    return ClientInfo.ServerType == kServerPrimary ? kDevStarterAddressPrimary : kDevStarterAddressOther;
  }
  return GetMsgString(kMsgRestartAddress);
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
    plat::LogWarning("the client-information file name after /account: is too long; using %s",
                     StartupState.ClientInfoFileName);
  }

  OpenPackArchive("data.hvf");
  ReadClientInfo(StartupState.ClientInfoFileName);
  ApplyAiFolderUpdate();
  // The launcher replaces itself on Linux through the package that installed it: no executable
  // update is applied here.
  // The start-up folder, known before the context loads what lies below it.
  ShellState.CurrentDirectory = plat::CurrentDirectory();
  InstanceCClientContext()->InitRuntimeState();
  if (!ReadSetupRegistry()) {
    // No setup tool runs on Linux: a first start writes its defaults.
    if (!WriteSetupRegistryDefaults() || !ReadSetupRegistry()) {
      plat::LogWarning("the setup values could not be stored; going on with the defaults");
    }
  }
  LoadCipherKeys();
  CreateFolderIfMissing("savedata");
  // Floating-point precision, the timer period and COM need nothing on this platform.
  StartupState.TimerPeriod = 0;
  ResetFrameClock();
  plat::LogTrace("startup: configuration read");

  if (!CreateSingletons(StartupStep::Sound).ok) {
    ShowErrorBox("Audio System Init Failed", MB_OK);
    return 0;
  }
  InstanceCClientContext()->Init();
  InstanceCResourceCache()->LoadAliasTable("ResNameTable.txt");
  if (!CreateMainWindow(instance, showCommand)) return 1;
  plat::LogTrace("startup: window created");

  DisplayMode mode;
  mode.width = static_cast<uint32_t>(ScreenState.g_screenWidth);
  mode.height = static_cast<uint32_t>(ScreenState.g_screenHeight);
  mode.bitsPerPixel = static_cast<uint32_t>(ScreenState.g_bitPerPixel);
  mode.refreshRate = 0;
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  // The texel calibration of this driver, measured once and kept in the cache folder.
  if (const std::string cache = plat::UserCacheFolder(); !cache.empty()) {
    GraphicsDeviceState.CalibrationCacheFile = cache + "/texeloffset.txt";
  }
  const SetupSettingsData& setup = StartupState.SetupSettings;
  const uint32_t flags = ScreenState.g_isFullScreenMode ? kDeviceWindowed | kDeviceFullScreen : kDeviceWindowed;
  if (device->Create(ShellState.MainWindow, setup.guidDriver, setup.guidDevice, &mode, flags) < 0) {
    ShowErrorBox("Cannot init d3d OR hvf file has problem.", MB_OK);
    return 1;
  }
  plat::LogTrace("startup: display created");

  CreateSingletonsResult singletons = CreateSingletons();
  if (!singletons.ok) {
    MessageBoxA(nullptr, singletons.text.c_str(), "ERROR", MB_OK);
    return 1;
  }
  plat::LogTrace("startup: singletons created");

  CreateSingletons(StartupStep::FrameRenderer);
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  plat::LogTrace("startup: renderer created");
  if (!StartupState.ReplayMode && !CConnection::Startup()) return 1;
  SetFrameRate(60);
  plat::Window().SetFocus(ShellState.MainWindow);
  if (ScreenState.g_isFullScreenMode) plat::Window().SetSystemCursorVisible(false);
  InstanceUIWindowMgr()->SetScreenSize(renderer->GetWidth(), renderer->GetHeight());
  InstanceUIWindowMgr()->LoadRectInfo();
  C3dGrannyModelRes::LoadFile("model\\3dmob\\guildflag90_1.gr2", 5, 0);
  InstanceCSkinMgr()->ScanSkins();
  BuildTrigTables();
  StartupState.LoginStartState =
      ComputeLoginStartState(ClientInfo.ServiceType, ClientInfo.ServerType, StartupState.ReplayMode);
  CreateFolderIfMissing("memo");
  CreateFolderIfMissing("Replay");
  CreateFolderIfMissing("Navigationdata");
  plat::LogTrace("startup: mode loop");

  CModeRunner::Run(kModeLogin, "login.rsw");

  Shutdown();
  return 0;
}
