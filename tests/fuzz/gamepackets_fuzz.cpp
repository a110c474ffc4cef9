// Whatever a map server sends: the bytes go through the connection's framing into the game mode's
// packet pass on a small world whose actors note their messages, then as the records of a replay
// straight into the stored-record dispatcher and the snapshot's two restore steps. Every pass ends
// and every handler stays inside its packet; actors that appear join the world. The world has a flat
// grid of walkable cells, so that appearing and moving actors are placed and walk; after each frame
// of the pass the camera and the world step, and after the pass and at the end the world's
// characters are drawn (with vertex fog) on the recording renderer and every shown window too: what the
// packets put into positions, paths, sizes, the camera, the counts and the gauges reaches the
// drawing's conversions.
// The renderer, the grid, the sprites and the starting state of the client context and of the
// process-wide states are made once; each input starts from that state: those states are put back,
// the clock is set back, the window manager and the replay manager start as in a new process (every
// window of the last input goes; the chat window is kept aside and, when a packet shows the chat,
// made again from it blank, as fuzz_chat.h says), and the mode, its world and its camera are made
// anew. The first byte chooses a few flags (the raw account id skip, the player's pet and mercenary
// ids), the rest arrives from the server.
// With KES_FUZZ_PICTURES set, every input ends by presenting its last frame and writes the digest of
// what each frame drew (scripts/fuzz-reset-check.sh compares an input run alone with the same input
// run after others: a state left over from one input into the next shows as another picture).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "3dlib/renderoptions.h"
#include "actors/actorcombat.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/mercenaryai.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "actors/renderobject.h"
#include "context/achievementsummary.h"
#include "context/clientcontext.h"
#include "context/companionextras.h"
#include "context/guildinfo.h"
#include "context/guildlist.h"
#include "context/guildrights.h"
#include "context/guildstoragelog.h"
#include "context/macroreporterrecord.h"
#include "context/mapentrystate.h"
#include "context/memorialstate.h"
#include "context/minimapvalues.h"
#include "context/ownplayervalues.h"
#include "context/requestvalues.h"
#include "context/screenstate.h"
#include "context/socialextras.h"
#include "context/storedvaluestate.h"
#include "context/storesearchstate.h"
#include "context/swapgatestate.h"
#include "context/taggedentries.h"
#include "context/tradestate.h"
#include "core/shell/frameredraw.h"
#include "core/shell/framewake.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/syslib/singleton.h"
#include "effects/primitives/effectprim.h"
#include "fuzz_chat.h"
#include "fuzz_pc.h"
#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "modes/game/camerastate.h"
#include "modes/game/chatlog.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemmarkstate.h"
#include "modes/game/mapserverswitch.h"
#include "modes/game/packets/actorgone.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/mapentry.h"
#include "modes/game/packets/packagedump.h"
#include "modes/game/packets/settingsnotices.h"
#include "modes/game/playerguildstatus.h"
#include "modes/game/requests/itemrequeststate.h"
#include "modes/game/screenoverlaystate.h"
#include "modes/game/screenservices.h"
#include "modes/game/shopmodestate.h"
#include "modes/game/statuschange.h"
#include "network/connection.h"
#include "network/connectionflags.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "resources/attrres.h"
#include "ui/minimapsettings.h"
#include "ui/uistate.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/chatroomrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/content/warplistwnd.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/social/guildstoragelog.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kFuzzPlayerId = 2000001;
constexpr uint32_t kFuzzStartMs = 1000;
constexpr int64_t kFuzzStartUnixMs = 1700000000000 + kFuzzStartMs;

// An actor that keeps the first field of each record it is handed, so every record is read.
class NotingFuzzActor final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    // An effect's end and its master's leave keep the effect lists right: an ended effect left
    // listed would be told of the actor's end after it was deleted.
    if (message == kEffectMsgEnded || message == kEffectMsgMasterGone)
      return CPlayer::HandleMessage(sender, message, a1, a2, a3, a4);
    m_noted += message;
    if ((message == 0 || message == 11) && a1) m_noted += *reinterpret_cast<const int32_t*>(a1);
    return 0;
  }
  void ChangeState(int state, int) override { m_state = state; }
  int64_t m_noted = 0;
};

class QuietFuzzGameMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

NotingFuzzActor* AddFuzzActor(CWorld& world, int32_t id, bool asPlayer) {
  auto* actor = new NotingFuzzActor();
  actor->m_gid = id;
  world.m_objectList.push_back(actor);
  if (asPlayer) {
    world.m_player = actor;
  } else {
    world.m_actorList.push_back(actor);
  }
  return actor;
}

// A flat grid of walkable cells of the default size, made once.
C3dAttr& FuzzGrid() {
  static C3dAttr attr;
  static const bool made = [] {
    constexpr int32_t kCells = 64;
    std::vector<uint8_t> bytes = {'H', 'V', 'A', 'T', 1, 2};
    for (const int32_t side : {kCells, kCells}) {
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(side >> shift));
    }
    bytes.resize(bytes.size() + static_cast<size_t>(kCells * kCells) * sizeof(CAttrCell), 0);
    return attr.Parse(bytes.data(), bytes.size());
  }();
  (void)made;
  return attr;
}

// The actors' hooks on the target's mode, as the client's layer hooks point them at its game mode.
void PointActorHooksAt(CGameMode& mode) {
  ActorHooks.world = [&mode] { return mode.GetWorld(); };
  ActorHooks.cellToWorld = [&mode](float cx, float cy, float& x, float& z) { return mode.CellToWorldF(cx, cy, x, z); };
  ActorHooks.worldToCellWithOffset = [&mode](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
    return mode.WorldToCellWithOffset(x, z, cx, cy, sx, sy);
  };
}

// The game's camera (latitude -45, distance 300) following a point, as it follows the player.
CMatrix FuzzCameraViewOf(const CVec3& target) {
  CMatrix turn;
  turn.MakeXRotation(-45.0f / 180.0f * 3.141592f);
  const CVec3 offset = turn.Transform({0, 0, -300});
  CMatrix view;
  view.MakeLookAt({target.x + offset.x, target.y + offset.y, target.z + offset.z}, target, {0, 1, 0});
  return view;
}

// One frame of the world: time passes and every object steps.
void StepWorld(CWorld& world, plat::FakeClock& clock) {
  clock.Sleep(120);
  world.Update();
}

// Every character drawn with the target's sprite in all its layers, then the frame flushed with
// vertex fog. The camera follows the last character that appeared, wherever the packets put it;
// then an eye stands at the first character's own place, looking at the last: characters on that
// place project onto the eye, the degenerate projection that positions from outside can give.
void DrawWorld(CWorld& world) {
  CFrameRenderer* renderer = FuzzFrameRenderer();
  renderer->SetFogEnable(true);
  const CPc* first = nullptr;
  const CPc* last = nullptr;
  for (CGameActor* actor : world.m_actorList) {
    auto* pc = dynamic_cast<CPc*>(actor);
    if (!pc) continue;
    for (int layer = 0; layer < kPcLayerCount; ++layer) pc->UseLayer(layer, &FuzzPcSprite(), &FuzzPcAction());
    if (!first) first = pc;
    last = pc;
  }
  world.RenderObjects(FuzzCameraViewOf(last ? last->m_pos : CVec3{}));
  FuzzDrawFrame(renderer);
  if (first) {
    const CVec3 eye = first->m_pos;
    CVec3 at = last->m_pos;
    if (at.x == eye.x && at.z == eye.z) at.z += 1.0f;
    CMatrix inside;
    inside.MakeLookAt(eye, at, {0, 1, 0});
    world.RenderObjects(inside);
    FuzzDrawFrame(renderer);
  }
  renderer->SetFogEnable(false);
}

// The windows the packets opened, used as a player would: the storage log (0x09DA) paged through
// every tab to its last page and back, the warp list (0x0ABF) drawn and stepped through; then they
// close, as the next input starts from none.
void UseOpenedWindows() {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return;
  if (auto* log = dynamic_cast<UIGuild_Storage_Log*>(manager->FindWindowById(kWindowIdGuildStorageLog))) {
    constexpr int kMostPages = 64;
    for (int tab = 0; tab < UIGuild_Storage_Log::kTabCount; ++tab) {
      log->HandleMessage(nullptr, kWndMsgTabChosen, tab, 0, 0, 0);
      // Each page once: the paging stops at the last page and at the first, and a step that moves
      // no more ends the walk.
      for (int page = 0; page < kMostPages; ++page) {
        log->FillPage();
        log->OnDraw();
        const int32_t before = log->GetPage();
        log->HandleMessage(nullptr, kWndMsgCommand, UIGuild_Storage_Log::kCmdNextPage, 0, 0, 0);
        if (log->GetPage() == before) break;
      }
      for (int page = 0; page < kMostPages; ++page) {
        const int32_t before = log->GetPage();
        log->HandleMessage(nullptr, kWndMsgCommand, UIGuild_Storage_Log::kCmdPreviousPage, 0, 0, 0);
        log->FillPage();
        if (log->GetPage() == before) break;
      }
      if (log->GetPage() != 1) __builtin_trap();
    }
  }
  if (auto* warps = dynamic_cast<UIShowWarpWnd*>(manager->FindWindowById(kWindowIdShowWarp))) {
    warps->OnDraw();
    constexpr int kWarpSteps = 4;
    for (int step = 0; step < kWarpSteps; ++step) {
      warps->HandleMessage(nullptr, step % 2 ? kWndMsgUp : kWndMsgDown, 0, 0, 0, 0);
      warps->OnDraw();
    }
  }
  // The cash shop (0x0845) with what the tab lists and stock packets (0x08CA, 0x09C4) put in it:
  // drawn, every shown cell's item added once (no more kinds than the cart takes), the pages
  // stepped and the stock asked for.
  if (auto* shop = dynamic_cast<UICashShopWnd*>(manager->FindWindowById(kWindowIdCashShop))) {
    shop->OnProcess();
    shop->OnDraw();
    for (int c = 0; c < UICashShopWnd::kCellsPerPage - 1; ++c) {
      UICashShopWnd_Item* cell = shop->Cell(c);
      if (!cell || !cell->GetShow()) continue;
      cell->OnDraw();
      cell->HandleMessage(nullptr, kWndMsgCommand, UICashShopWnd_Item::kCmdAdd, 0, 0, 0);
    }
    shop->Cart()->OnDraw();
    for (const int32_t command : {UICashShopWnd::kCmdNextPage, UICashShopWnd::kCmdLastPage,
                                  UICashShopWnd::kCmdPreviousPage, UICashShopWnd::kCmdRefresh}) {
      shop->HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0);
    }
  }
  manager->CloseWindowById(kWindowIdGuildStorageLog);
  manager->CloseWindowById(kWindowIdShowWarp);
  manager->CloseWindowById(kWindowIdCashShop);
}

// The camera and the world of one frame.
void StepFrame(CGameMode& mode, plat::FakeClock& clock) {
  if (CView* view = mode.GetView()) view->Update();
  StepWorld(*mode.GetWorld(), clock);
}

// Every shown window, drawn into its surface and onto the frame: what the packets put into the
// windows' values (counts, gauges, texts) reaches their drawing.
void DrawWindows() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  windows->Render();
  FuzzDrawFrame(FuzzFrameRenderer());
}

// The client context's session parts (what packets fill: the player, the lists, the windows'
// states ...) as the process started with them, put back before every input; the tables loaded at
// start-up stay as they are.
template <class... Parts>
class ContextBases {
 public:
  explicit ContextBases(const CClientContext& context) : m_start(static_cast<const Parts&>(context)...) {}
  void Restore(CClientContext& context) const { ((static_cast<Parts&>(context) = std::get<Parts>(m_start)), ...); }

 private:
  std::tuple<Parts...> m_start;
};

template <auto... Members>
class ContextMembers {
 public:
  explicit ContextMembers(const CClientContext& context) : m_start(context.*Members...) {}
  void Restore(CClientContext& context) const { Assign(context, std::index_sequence_for<decltype(Members)...>()); }

 private:
  template <size_t... I>
  void Assign(CClientContext& context, std::index_sequence<I...>) const {
    ((context.*Members = std::get<I>(m_start)), ...);
  }
  std::tuple<std::remove_cvref_t<decltype(std::declval<CClientContext&>().*Members)>...> m_start;
};

class FuzzContextStart {
 public:
  explicit FuzzContextStart(const CClientContext& context) : m_bases(context), m_members(context) {}
  void Restore(CClientContext& context) const {
    m_bases.Restore(context);
    m_members.Restore(context);
    context.ResetCachedIds(1, 1, 1);
  }

 private:
  ContextBases<PlayerState, CompanionState, ItemListState, EquipSlotState, MailState, ShortcutState, ChatState,
               SocialState, InterfaceState, ClockState>
      m_bases;
  ContextMembers<&CClientContext::m_externalSettings, &CClientContext::m_options, &CClientContext::m_mapKindMarks,
                 &CClientContext::m_combatValues, &CClientContext::m_isLowMemory, &CClientContext::m_instantVar,
                 &CClientContext::m_currentRswName, &CClientContext::m_skills, &CClientContext::m_chatBans,
                 &CClientContext::m_namedValues, &CClientContext::m_party, &CClientContext::m_mapServices,
                 &CClientContext::m_bank, &CClientContext::m_itemWindows, &CClientContext::m_groundUnits,
                 &CClientContext::m_monsterInfo, &CClientContext::m_hatEffects, &CClientContext::m_achievements,
                 &CClientContext::m_actorView, &CClientContext::m_playerPackets, &CClientContext::m_snap,
                 &CClientContext::m_login, &CClientContext::m_pingLog, &CClientContext::m_chatLayout,
                 &CClientContext::m_mapNotices, &CClientContext::m_storageWindow, &CClientContext::m_itemSelection,
                 &CClientContext::m_viewedCharacter>
      m_members;
};

// The process-wide states that packets change (the trade, the dialogs, the guild, the world's
// start cell ...), as the process started with them, put back before every input.
template <auto&... States>
class ProcessStates {
 public:
  ProcessStates() : m_start(States...) {}
  void Restore() const { Assign(std::index_sequence_for<decltype(States)...>()); }

 private:
  template <size_t... I>
  void Assign(std::index_sequence<I...>) const {
    ((States = std::get<I>(m_start)), ...);
  }
  std::tuple<std::remove_cvref_t<decltype(States)>...> m_start;
};

using FuzzProcessStates =
    ProcessStates<ActorCombat, CompanionAIState, PcTrailState, ActorFrameHeld, ActorDrawState, PrimFaultState, UIState,
                  MinimapSettings, WorldState, ConnectionFlags, TempMapMarkState, SettingsNotices, ScreenServiceState,
                  ItemMarks, ItemRequestState, ShopModeState, ScreenOverlayState, ChatLogState, StatusChangeState,
                  PlayerGuildStatus, FollowState, CameraState, RenderOptions, CharacterDialogs, GameChatRoom,
                  FrameRedraw, FrameWake, SwapGate, AchievementTotals, StoredValues, MapEntryState, RequestValues,
                  TaggedEntries, TradeState, MacroReporterRecord, Memorial, SocialExtras, GuildStorageLog,
                  CompanionExtras, CompanionNotices, StoreSearchState, GuildRights, ScreenState, GuildList,
                  MinimapValues, GuildInfo, OwnPlayer>;

// What is made once for the process: the clock, the quiet boxes, the renderer, and the starting
// state of the context and the process-wide states, taken before the first input changed them.
struct FuzzProcessState {
  // The renderer is made before the starting states are taken: making it sets some of them.
  static bool MakeOnce(plat::FakeClock& clock) {
    plat::SetClock(&clock);
    SilenceMessageBoxes();
    // As every input leaves it.
    InstanceUIWindowMgr()->Reset();
    FuzzKeptChat::TakeOverMaker();
    FuzzFrameRenderer();
    if (std::getenv("KES_FUZZ_PICTURES")) FuzzRecordingDevice().digestPictures = true;
    return true;
  }
  plat::FakeClock clock{kFuzzStartMs};
  bool made = MakeOnce(clock);
  FuzzContextStart contextStart{*InstanceCClientContext()};
  FuzzProcessStates statesStart;
};

FuzzProcessState& ProcessState() {
  static FuzzProcessState state;
  return state;
}

// The process's state, its time back where it started for the first input (the calendar too).
FuzzProcessState& ProcessStateForInput() {
  FuzzProcessState& process = ProcessState();
  process.clock.Set(kFuzzStartMs);
  process.clock.SetUnixTimeMs(kFuzzStartUnixMs);
  return process;
}

// The replay manager of one input (it keeps the last packet of some ids and the time it was made
// at): made after the clock is set back and before the mode, whose start reads the time, and gone
// after the mode. What an input makes goes by its end: libFuzzer runs an input that ends with more
// allocations than frees again, to look for a leak.
struct FuzzReplayManager {
  FuzzReplayManager() {
    CSingleton<CReplayMgr>::DestroyInstance();
    if (!CSingleton<CReplayMgr>::CreateInstance()) __builtin_trap();
  }
  ~FuzzReplayManager() { CSingleton<CReplayMgr>::DestroyInstance(); }
  FuzzReplayManager(const FuzzReplayManager&) = delete;
  FuzzReplayManager& operator=(const FuzzReplayManager&) = delete;
};

// What an input starts from: the process's state put back, then the mode, its world and its camera
// made for the input, as each map entry makes them (the mode's parts hold the windows they opened:
// balloons, gauges; a mode object costs next to nothing to make). After the input the actors go,
// the chat window is set aside, then every other window goes, as the next input starts from none.
struct FuzzGameSession {
  explicit FuzzGameSession(uint8_t flags) {
    CModeRunner::Reset();
    GamePacketPass.Reset();
    ShellState.CurrentDirectory = FuzzScratchFolder();
    PackageDumps.Reset();
    CClientContext* context = InstanceCClientContext();
    process.contextStart.Restore(*context);
    process.statesStart.Restore();
    context->m_login.expectRawAccountId = (flags & 0x01) != 0;
    context->m_accountId = kFuzzPlayerId;
    context->m_mercId = (flags & 0x02) ? 110002 : -1;
    context->m_petId = (flags & 0x04) ? 110003 : -1;
    // A move to another map server connects nowhere: the connect answers by a flag.
    MapServerSwitchHooks.connect = [flags](const ServerAddress&) { return (flags & 0x08) != 0; };
    auto world = std::make_unique<CWorld>();
    world->m_attr = &FuzzGrid();
    AddFuzzActor(*world, static_cast<int32_t>(kFuzzPlayerId), true);
    for (int32_t id = 110001; id <= 110004; ++id) AddFuzzActor(*world, id, false);
    mode.SetView(std::make_unique<CView>(world.get()));
    mode.SetWorld(std::move(world));
    PointActorHooksAt(mode);
    InstanceCKesConnection()->ResetQueues();
  }
  ~FuzzGameSession() {
    CKesConnection* connection = InstanceCKesConnection();
    connection->ResetQueues();
    // The actors go before the windows: a character's gauge is a window it holds.
    mode.GetWorld()->ClearObjects();
    FuzzKeptChat::KeepListed();
    // The window manager as a new process has it, for the next input: the positions it keeps of
    // closed windows, the order it raises them in, the chat's height.
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->Reset();
    ActorHooks.Reset();
    connection->Disconnect();
    connection->SetHold(false);
    MapServerSwitchHooks.Reset();
  }
  FuzzGameSession(const FuzzGameSession&) = delete;
  FuzzGameSession& operator=(const FuzzGameSession&) = delete;

  static plat::FakeClock& Clock() { return ProcessState().clock; }

  // The context and the process-wide states are put back at the end as well, once the mode has
  // gone: what the input added to them (a guild's members, a party's names) goes with it.
  struct PutBackAtEnd {
    ~PutBackAtEnd() {
      FuzzProcessState& process = ProcessState();
      process.contextStart.Restore(*InstanceCClientContext());
      process.statesStart.Restore();
    }
  };

  FuzzProcessState& process = ProcessStateForInput();
  PutBackAtEnd putBack;
  FuzzReplayManager replay;
  QuietFuzzGameMode mode;
};

// With KES_FUZZ_PICTURES set: the input's last frame presented, and one line of the digests of
// every frame the input drew.
void WritePictures() {
  gfx::RecordingDevice& device = FuzzRecordingDevice();
  if (!device.digestPictures) return;
  device.Present(false);
  uint64_t all = 0;
  for (const uint64_t picture : device.pictures) all = all * 1099511628211ull ^ picture;
  std::fprintf(stderr, "pictures %zu %016llx\n", device.pictures.size(), static_cast<unsigned long long>(all));
  device.pictures.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  // The package dump writes files below the client's folder: the scratch folder, a fresh count.
  // The whole input runs there, its set-up and its end too: the file look-ups keep the listing of
  // "." and, were the folder another in part of the input, would list both anew every input (what
  // they kept going at the next input's start, which made libFuzzer run inputs again for leaks).
  InFuzzScratchFolder scratch;
  FuzzGameSession session(data[0]);
  CGameMode& mode = session.mode;
  CKesConnection* connection = InstanceCKesConnection();
  connection->PrependReceived(static_cast<int>(size - 1), data + 1);
  // The world steps after each frame of the pass and is drawn once after it: drawn after every
  // frame it cost more than the packets, and what the packets put into it is there at the end.
  for (int frame = 0; frame < 8 && connection->ReceivedSize() > 0; ++frame) {
    mode.DispatchPackets();
    StepFrame(mode, FuzzGameSession::Clock());
  }
  connection->ResetQueues();
  if (GamePacketPass.inPass) __builtin_trap();
  DrawWorld(*mode.GetWorld());
  DrawWindows();
  UseOpenedWindows();

  // The same bytes as records of a replay: a 2-byte length, then the record, through the stored
  // dispatch and the snapshot's two restore steps.
  size_t at = 1;
  while (at + 2 <= size) {
    const size_t length = static_cast<size_t>(data[at]) | static_cast<size_t>(data[at + 1]) << 8;
    at += 2;
    const size_t take = length < size - at ? length : size - at;
    std::vector<uint8_t> record(data + at, data + at + take);
    DispatchStoredPacket(mode, record.data(), record.size());
    RestoreChatRoomSign(mode, PacketView(record.data(), record.size()));
    RestorePlayerTimer(mode, PacketView(record.data(), record.size()));
    at += take;
  }
  StepFrame(mode, FuzzGameSession::Clock());
  DrawWorld(*mode.GetWorld());
  DrawWindows();
  WritePictures();
  return 0;
}
