// The small values the map server keeps current: the end of the game mode's wait, the restart's
// answer, single values the windows read, the cart's counts, the status points' costs, a ground
// skill object's end, a quest's active flag and the camera (its information switch or its aim).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "context/guildrights.h"
#include "context/itemliststate.h"
#include "context/mapservicestate.h"
#include "context/minimapvalues.h"
#include "context/playerstate.h"
#include "context/storedvaluestate.h"
#include "core/config/startupstate.h"
#include "core/saturating.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/claninfomgr.h"
#include "data/renewquestmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/requestgatestate.h"
#include "navigation/navimgr.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr size_t kStoredValueAt = 2;
constexpr size_t kStoredSecondValueAt = 4;

constexpr size_t kRestartResultAt = 2;
constexpr uint8_t kRestartToLogin = 1;
// The login road starts again at the character server's login.
constexpr int32_t kLoginStateCharServerLogin = 5;

constexpr size_t kCartItemsAt = 2;
constexpr size_t kCartCapacityAt = 4;
constexpr size_t kCartWeightAt = 6;
constexpr size_t kCartWeightLimitAt = 10;
constexpr int32_t kCartWeightScale = 10;

constexpr size_t kCostStatusAt = 2;
constexpr size_t kCostValueAt = 4;
constexpr uint16_t kFirstCostStatus = 0x20;
constexpr uint16_t kLastCostStatus = 0x25;

constexpr size_t kGroundSkillKeyAt = 2;
constexpr size_t kQuestIdAt = 2;
constexpr size_t kQuestActiveAt = 6;

constexpr size_t kCameraModeAt = 2;
constexpr size_t kCameraRangeAt = 3;
constexpr size_t kCameraRotationAt = 7;
constexpr size_t kCameraLatitudeAt = 11;
constexpr uint8_t kCameraModeInfoSwitch = 1;
// A server's camera is held to an eye above the ground, from straight down to level, and no
// farther than the far plane sees.
constexpr float kCameraNearestRange = 1.0f;
constexpr float kCameraFarthestRange = 10000.0f;
constexpr float kCameraHighestLatitude = -90.0f;
constexpr float kCameraLowestLatitude = 0.0f;
constexpr uint32_t kCameraInfoLineColour = 0x64FFFF;
// The windows' messages: the cart item window's counts and the status window's values changed.
constexpr int kStoredWndMsgCartCounts = 55;
constexpr int kStoredWndMsgStatusValues = 35;
constexpr int kCameraInfoLineKind = 1;

void StoredValuesNotifyWindow(int windowId, int message) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->FindWindowById(windowId) : nullptr) {
    window->HandleMessage(nullptr, message, 0, 0, 0, 0);
  }
}

void HandleWaitingOver(CGameMode& mode, const PacketView&) { GameModeRequestGates(mode).m_isInputLocked = 0; }

void HandleRestartAnswer(CGameMode&, const PacketView& packet) {
  if (CNaviMgr* navigation = InstanceCNaviMgr()) {
    navigation->ResetRoute(true);
    navigation->ClearDestination();
  }
  if (CClanInfoMgr* clan = InstanceCClanInfoMgr()) clan->Reset();
  if (packet.U8(kRestartResultAt) != kRestartToLogin) return;
  if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
  StartupState.LoginStartState = kLoginStateCharServerLogin;
  CModeRunner::ChangeMode(kModeLogin, "login.rsw");
}

void HandleAutoActionValue(CGameMode&, const PacketView& packet) {
  StoredValues.autoActionValue = packet.I16(kStoredValueAt);
}

void HandleGuildRights(CGameMode&, const PacketView& packet) { GuildRights.Set(packet.U32(kStoredValueAt)); }

void StoreValuePair(int16_t (&pair)[2], const PacketView& packet) {
  pair[0] = packet.I16(kStoredValueAt);
  pair[1] = packet.I16(kStoredSecondValueAt);
}

void HandleWorldBuildPair(CGameMode&, const PacketView& packet) { StoreValuePair(StoredValues.worldBuildPair, packet); }

// The cell of the store the search marked: the minimap shows it until the search window closes.
void HandleStoreSearchMark(CGameMode&, const PacketView& packet) {
  MinimapValues.searchedVendorX = packet.I16(kStoredValueAt);
  MinimapValues.searchedVendorY = packet.I16(kStoredSecondValueAt);
}

// The weights come in tenths; the window shows whole units, cut toward zero as C divides.
void HandleCartCounts(CGameMode&, const PacketView& packet) {
  if (ItemListState* context = ContextItemLists()) context->m_cartItemCount = packet.I16(kCartItemsAt);
  StoredValueState& values = StoredValues;
  values.cartCapacity = packet.I16(kCartCapacityAt);
  values.cartWeight = packet.I32(kCartWeightAt) / kCartWeightScale;
  values.cartWeightLimit = packet.I32(kCartWeightLimitAt) / kCartWeightScale;
  StoredValuesNotifyWindow(kWindowIdMerchantItem, kStoredWndMsgCartCounts);
}

void HandleStatusPointCost(CGameMode&, const PacketView& packet) {
  const uint16_t status = packet.U16(kCostStatusAt);
  PlayerState* context = ContextPlayer();
  ItemListState* itemLists = ContextItemLists();
  if (context && status >= kFirstCostStatus && status <= kLastCostStatus) {
    context->m_statusPointCosts[status - kFirstCostStatus] = packet.U8(kCostValueAt);
    itemLists->RefreshItemWindows();
  }
  StoredValuesNotifyWindow(kWindowIdStatus, kStoredWndMsgStatusValues);
}

void HandleGroundSkillGone(CGameMode& mode, const PacketView& packet) {
  if (CWorld* world = GameModeWorld(mode)) world->RemoveSkill(packet.U32(kGroundSkillKeyAt));
}

void HandleQuestState(CGameMode&, const PacketView& packet) {
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  quests->SetQuestActive(packet.U32(kQuestIdAt), packet.U8(kQuestActiveAt));
  quests->RefreshQuestWindows();
}

float CameraPacketFloat(const PacketView& packet, size_t at) { return std::bit_cast<float>(packet.U32(at)); }

// The information switch: the window opens once and then shows or hides with the switch.
void ToggleCameraInfoSwitch() {
  MapServiceState* services = ContextMapServices();
  UIWindows* windows = InstanceUIWindows();
  if (!services) return;
  UIWindow* info = nullptr;
  if (windows) {
    info = windows->FindWindowById(kWindowIdViewCameraInfo);
    if (!info) info = windows->CreateWindowById(kWindowIdViewCameraInfo);
  }
  services->m_isCameraInfoOn = services->m_isCameraInfoOn ? 0 : 1;
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const char* line = services->m_isCameraInfoOn ? "Camera Info On" : "Camera Info Off";
  plat::LogTrace("game: camera values %s", services->m_isCameraInfoOn ? "on" : "off");
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line), kCameraInfoLineColour,
                            kCameraInfoLineKind, 0);
  if (info) info->SetShow(services->m_isCameraInfoOn);
}

// The camera eases from where it is toward the aim; an aim that is no number would poison it.
void HandleCameraInfo(CGameMode& mode, const PacketView& packet) {
  if (packet.U8(kCameraModeAt) == kCameraModeInfoSwitch) {
    ToggleCameraInfoSwitch();
    return;
  }
  const float range = CameraPacketFloat(packet, kCameraRangeAt);
  const float rotation = CameraPacketFloat(packet, kCameraRotationAt);
  const float latitude = CameraPacketFloat(packet, kCameraLatitudeAt);
  if (!std::isfinite(range) || !std::isfinite(rotation) || !std::isfinite(latitude)) {
    plat::LogInfo("game packets: the camera's aim is no number (range %g, rotation %g, latitude %g); kept", range,
                  rotation, latitude);
    return;
  }
  CView* view = GameModeView(mode);
  if (!view) return;
  view->m_targetDistance = std::clamp(range, kCameraNearestRange, kCameraFarthestRange);
  view->m_targetLongitude = FoldDegrees(rotation);
  view->m_targetPitch = std::clamp(latitude, kCameraHighestLatitude, kCameraLowestLatitude);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketWaitingOver, HandleWaitingOver);
REGISTER_PACKET_HANDLER(kPacketRestartAnswer, HandleRestartAnswer);
REGISTER_PACKET_HANDLER(kPacket013A, HandleAutoActionValue);
REGISTER_PACKET_HANDLER(kPacket014E, HandleGuildRights);
REGISTER_PACKET_HANDLER(kPacket02DE, HandleWorldBuildPair);
REGISTER_PACKET_HANDLER(kPacketShopSearchStorePosition, HandleStoreSearchMark);
REGISTER_PACKET_HANDLER(kPacketCartCounts, HandleCartCounts);
REGISTER_PACKET_HANDLER(kPacketStatusPointCost, HandleStatusPointCost);
REGISTER_PACKET_HANDLER(kPacketGroundSkillGone, HandleGroundSkillGone);
REGISTER_PACKET_HANDLER(kPacketQuestState, HandleQuestState);
REGISTER_PACKET_HANDLER(kPacketCameraInfo, HandleCameraInfo);
