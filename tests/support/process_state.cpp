#include "support/process_state.h"

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderoptions.h"
#include "actors/actorcombat.h"
#include "actors/actorframe.h"
#include "actors/mercenaryai.h"
#include "actors/pc.h"
#include "actors/renderobject.h"
#include "app/singletons.h"
#include "app/wiring.h"
#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "context/guildstoragelog.h"
#include "context/layerpriority.h"
#include "context/mapentrystate.h"
#include "context/minimapvalues.h"
#include "context/ownplayervalues.h"
#include "context/screenstate.h"
#include "context/shopsalesound.h"
#include "context/storesearchstate.h"
#include "context/taggedentries.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/crash/crashhandler.h"
#include "core/crash/crashstate.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/framewake.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/syslib/mainthread.h"
#include "core/syslib/singleton.h"
#include "data/itemtexttables.h"
#include "modes/game/camerastate.h"
#include "modes/game/chatlog.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapserverswitch.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/mapentry.h"
#include "modes/game/requests/itemrequeststate.h"
#include "modes/game/screenoverlaystate.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "platform/gfx_device.h"
#include "platform/ime.h"
#include "platform/signals.h"
#include "ui/language.h"
#include "ui/minimapsettings.h"
#include "ui/uistate.h"
#include "windows/character/chatroomrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/mapchatscripttables.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

namespace kestest {

void ClearProcessState() {
  DestroyAllSingletons();
  // A fatal start-up leaves its crash handler installed, as it releases nothing.
  UninstallCrashHandler();
  CModeRunner::Reset();
  ResetGameHooks();
  ResetLayerHooks();
  ClientInfo.Reset();
  StartupState.Reset();
  ShellState.Reset();
  ScreenState.Reset();
  RenderOptions.Reset();
  GraphicsDeviceState.Reset();
  MapChatScriptTables.Reset();
  UIState.Reset();
  FrameWake.Reset();
  WorldState.Reset();
  ActorCombat.Reset();
  CompanionAIState.Reset();
  ItemRequestState.Reset();
  OwnPlayer.Reset();
  TaggedEntries.Reset();
  UseShadowLook(nullptr, nullptr);  // the shadow's look and its remembered miss
  ActorFrameHeld = ActorFrameHold();
  PcTrailState.Reset();
  LayerPriorityCache.Reset();
  ActorPickRoot().Build(0, 0, 0, 0, 0);
  CharacterDialogs.Reset();
  GameChatRoom.Reset();
  ItemTables().Reset();
  GuildInfo = GuildInfoData();
  ShopSaleSound = 0;
  StoreSearchState.Reset();
  GuildStorageLog.Reset();
  // The game mode's process-wide lists.
  CGameMode::s_timedReplayEntries.clear();
  GamePacketPass.Reset();
  TempMapMarkState.Reset();
  MapServerSwitchHooks.Reset();
  FollowState.Reset();
  ScreenOverlayState.Reset();
  MinimapValues.Reset();
  MinimapSettings.Reset();
  CameraState.Reset();
  ChatLogState.Reset();
  MapEntryState.Reset();
  GuildRights.Reset();
  // What a crash report would tell of the client (a game mode's map, launched effects).
  ClearCrashState();
  // What another test's threads queued for the main thread and no pump ran.
  DropMainThreadTasks();
  // The platform's switches: the process code page, the input method, real font metrics, joined
  // OpenGL draws.
  plat::SetProcessCodePage(949);
  // A window service's handlers of SIGTERM and SIGINT, and a request they took that nothing
  // answered: left set, it would stop the next test's scripts and packet passes at once.
  plat::ResetTerminationHandlers();
  plat::Ime().Reset();
  plat::SetFixedTextMetrics(false);
  gfx::SetGlDrawBatching(true);
}

void RemakeLanguageObjects() {
  CSingleton<CLanguageObjects>::DestroyInstance();
  CSingleton<CLanguageObjects>::CreateInstance();
}

void ResetProcessState() {
  ClearProcessState();
  CreateSingletons(StartupStep::Process);
}

}  // namespace kestest
