// The equipment preview: the layers an item tried on fills and empties (a table by wear location),
// the masks the equipped items give the shown layers (a table by slot), the player's look, the
// turns and the saved place.
#include "windows/item/previewequipwnd.h"

#include <string>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/equipslotstate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "ui/characterrender.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "world/world.h"

REGISTER_WINDOW(kWindowIdPreviewEquip, UIPreviewEquipWnd);

namespace {

constexpr int kA = UIPreviewEquipWnd::kLayerA;
constexpr int kB = UIPreviewEquipWnd::kLayerB;
constexpr int kC = UIPreviewEquipWnd::kLayerC;
constexpr uint8_t kBitA = 1 << kA;
constexpr uint8_t kBitB = 1 << kB;
constexpr uint8_t kBitC = 1 << kC;
constexpr uint8_t kAllLayers = kBitA | kBitB | kBitC;

// What trying an item on does to the other layers.
enum class Others : uint8_t {
  kClearWhenCovered,  // cleared when their mask holds the item's own location bit
  kClearUnlessAlone,  // cleared unless their mask is exactly their own location
  kKeep,
};

struct TryOnRow {
  uint32_t location;        // on the equipment list
  uint32_t secondLocation;  // the same on the second list
  int layer;                // the layer that shows the item
  uint8_t masked;           // the layers that take the mask
  uint32_t mask;
  uint8_t emptied;  // the layers whose view goes to 0
  Others others;
  uint32_t coveredBit;  // for kClearWhenCovered
};

constexpr TryOnRow kTryOnRows[] = {
    {1, 4096, kA, kBitA, 1, 0, Others::kClearWhenCovered, 1},
    {256, 1024, kB, kBitB, 256, 0, Others::kClearWhenCovered, 256},
    {257, 5120, kB, kBitA | kBitB, 257, kBitA, Others::kClearUnlessAlone, 0},
    {512, 2048, kC, kBitC, 512, 0, Others::kClearWhenCovered, 512},
    {513, 6144, kC, kBitA | kBitC, 513, kBitA, Others::kClearUnlessAlone, 0},
    {768, 3072, kB, kBitB | kBitC, 768, kBitC, Others::kClearUnlessAlone, 0},
    {769, 7168, kA, kAllLayers, 769, kBitB | kBitC, Others::kKeep, 0},
};
constexpr uint32_t kGarmentLocation = 4;
constexpr uint32_t kSecondGarmentLocation = 8192;
// Each layer's own location: the mask it has when it shows a plain item.
constexpr uint32_t kOwnLocation[UIPreviewEquipWnd::kLayers] = {1, 256, 512};

// The masks an equipped item gives the shown layers: for the layer's slot on one of the lists, an
// item of the location (0: any) sets the mask on the layers.
struct SyncRow {
  int layer;
  bool secondList;
  uint32_t location;
  uint8_t layers;
  uint32_t mask;
};

constexpr int kLayerSlots[UIPreviewEquipWnd::kLayers] = {0, 8, 9};
constexpr SyncRow kSyncRows[] = {
    {kA, false, 0, kBitA, 1},
    {kA, false, 769, kAllLayers, 769},
    {kA, true, 0, kBitA, 1},
    {kA, true, 7168, kAllLayers, 769},
    {kB, false, 256, kBitB, 256},
    {kB, false, 257, kBitB | kBitA, 257},
    {kB, false, 768, kBitB | kBitC, 768},
    {kB, false, 769, kAllLayers, 769},
    {kB, true, 1024, kBitB, 256},
    {kB, true, 5120, kBitB | kBitA, 257},
    {kB, true, 3072, kBitB | kBitC, 768},
    {kB, true, 7168, kAllLayers, 769},
    {kC, false, 512, kBitC, 512},
    {kC, false, 513, kBitC | kBitA, 513},
    {kC, true, 2048, kBitC, 512},
    {kC, true, 6144, kBitC | kBitA, 513},
};

constexpr int kTitleX = 18;
constexpr int kTitleY = 3;
constexpr int kTitleHeight = 12;
constexpr int32_t kTitleShadowLevel = 255;
constexpr int kTurnY = 151;
constexpr int kTurnInset = 13;
constexpr int kResetWidth = 80;
constexpr int kResetAbove = 30;
constexpr int kMsgPreviewTitle = 2960;
constexpr int kMsgPreviewReset = 2975;
constexpr float kViewOffsetX = -5.0f;
constexpr float kViewOffsetY = 136.0f;
constexpr uint32_t kBackgroundColour = 0xFFFFFFFF;
constexpr int32_t kDoramCostume = 1;

std::string PreviewPicture(const std::string& name) { return std::string(kUIFolder) + "equip_preview\\" + name; }

bool HasBit(uint8_t set, int layer) { return (set >> layer) & 1; }

const CPlayer* PlayerActor() {
  const CWorld* world = ActorHooks.world();
  return world ? world->m_player : nullptr;
}

UIBitmapButton* TurnButton(UIWindow* parent, int32_t command, const char* side) {
  const std::string stem = std::string("chr_arrow_rotate_") + side + "_";
  auto* button = new UIBitmapButton();
  wndparts::MakeButton(button, command, 0, kTurnY, PreviewPicture(stem + "out.bmp"), PreviewPicture(stem + "over.bmp"),
                       PreviewPicture(stem + "press.bmp"));
  parent->AddChild(button);
  return button;
}

}  // namespace

UIPreviewEquipWnd::UIPreviewEquipWnd() : UIFrameWnd(kTextureMode), m_background(PreviewPicture("bg_mounting2.bmp")) {}

UIPreviewEquipWnd::~UIPreviewEquipWnd() = default;

void UIPreviewEquipWnd::OnCreate(int width, int height) {
  AddBaseButton();
  AddCloseButton("", 0);
  const char* title = GetMsgString(kMsgPreviewTitle);
  // Each text sized to the title: a text of no width shows nothing.
  const int titleWidth = title ? GetTextWidth12(title, static_cast<int>(std::char_traits<char>::length(title))) : 0;
  UIStaticText* shadow = wndparts::AddText(this, kTitleX + 1, kTitleY + 1, titleWidth, kTitleHeight, title);
  shadow->SetTextColor(kTitleShadowLevel, kTitleShadowLevel, kTitleShadowLevel);
  wndparts::AddText(this, kTitleX, kTitleY, titleWidth, kTitleHeight, title);
  // The character is the player's own: outside the game mode there is none to show.
  if (CModeRunner::CurrentType() != kModeGame || !ActorHooks.world()) return;
  m_render = std::make_unique<CCharacterRender>(width, height);
  m_render->m_followGameView = 0;
  ResetToPlayer();
  TurnButton(this, kCmdTurnLeft, "l")->Move(kTurnInset, kTurnY);
  UIBitmapButton* right = TurnButton(this, kCmdTurnRight, "r");
  right->Move(width - right->GetWidth() - kTurnInset, kTurnY);
  auto* reset = new UIBasicButton();
  reset->SetText(kResetWidth, GetMsgString(kMsgPreviewReset));
  reset->SetId(kCmdReset);
  reset->Move((width - kResetWidth) / 2, height - kResetAbove);
  AddChild(reset);
}

void UIPreviewEquipWnd::ApplyToRender() {
  if (!m_render) return;
  m_render->m_lowerHeadgear = m_layers[kA].view;
  m_render->m_upperHeadgear = m_layers[kB].view;
  m_render->m_middleHeadgear = m_layers[kC].view;
  m_render->m_action = m_direction;
  m_render->UpdateHelmRobeFlag(m_garment);
}

void UIPreviewEquipWnd::ResetToPlayer() {
  const CPlayer* actor = PlayerActor();
  if (!m_render || !actor) return;
  CCharacterRender& r = *m_render;
  r.m_job = actor->GetSpriteJob();
  r.m_head = actor->m_head;
  r.m_headPalette = actor->m_headPalette;
  r.m_sex = actor->m_sex;
  if (const PlayerState* player = ContextPlayer()) r.m_bodyPalette = player->m_bodyPalette;
  r.m_costume = actor->m_costume;
  r.m_alternate = actor->m_isDoramLook == kDoramCostume ? 1 : 0;
  r.m_screenOffsetX = kViewOffsetX;
  r.m_screenOffsetY = kViewOffsetY;
  m_layers[kA] = LayerLook{actor->m_accessoryBottom, 0};
  m_layers[kB] = LayerLook{actor->m_accessoryTop, 0};
  m_layers[kC] = LayerLook{actor->m_accessoryMid, 0};
  m_garment = actor->m_robe > 0 ? actor->m_robe : 0;
  SyncLayerMasks();
  ApplyToRender();
  Invalidate();
}

void UIPreviewEquipWnd::SyncLayerMasks() {
  const CClientContext* context = InstanceCClientContext();
  if (!context) return;
  for (const SyncRow& row : kSyncRows) {
    LayerLook& layer = m_layers[static_cast<size_t>(row.layer)];
    if (layer.view == 0) continue;
    CItemRecord item;
    if (row.secondList) context->GetEquipSlotItem(item, kLayerSlots[row.layer]);
    else context->GetEquipSlotOrAmmoItem(item, kLayerSlots[row.layer]);
    if (item.m_index == 0 || item.m_equipWordA != layer.view) continue;
    if (row.location != 0 && item.m_wearLocation != row.location) continue;
    for (int n = 0; n < kLayers; ++n) {
      if (HasBit(row.layers, n)) m_layers[static_cast<size_t>(n)].mask = row.mask;
    }
  }
}

void UIPreviewEquipWnd::TryOn(const CItemRecord& item) {
  if (!m_render) return;
  const uint32_t location = item.m_wearLocation;
  const int32_t view = item.m_equipWordA;
  if (location == kGarmentLocation || location == kSecondGarmentLocation) {
    m_garment = view;
    ApplyToRender();
    return;
  }
  for (const TryOnRow& row : kTryOnRows) {
    if (location != row.location && location != row.secondLocation) continue;
    for (int n = 0; n < kLayers; ++n) {
      LayerLook& layer = m_layers[static_cast<size_t>(n)];
      if (HasBit(row.emptied, n)) layer.view = 0;
      if (HasBit(row.masked, n)) {
        layer.mask = row.mask;
        continue;
      }
      const bool clear = row.others == Others::kClearWhenCovered   ? (layer.mask & row.coveredBit) != 0
                         : row.others == Others::kClearUnlessAlone ? layer.mask != kOwnLocation[n]
                                                                   : false;
      if (clear) layer = LayerLook{};
    }
    m_layers[static_cast<size_t>(row.layer)].view = view;
    ApplyToRender();
    return;
  }
}

void UIPreviewEquipWnd::Turn(int step) {
  m_direction = (m_direction + step + kDirections) % kDirections;
  ApplyToRender();
  Invalidate();
}

void UIPreviewEquipWnd::TakeSavedPosition(UIRectInfo* record) {
  m_saved = record;
  if (!record) return;
  UIWindows* mgr = InstanceUIWindows();
  const int screenWidth = mgr ? mgr->ScreenWidth() : 0;
  const int screenHeight = mgr ? mgr->ScreenHeight() : 0;
  const bool valid =
      record->x >= 0 && record->x <= screenWidth - kWidth && record->y >= 0 && record->y <= screenHeight - kHeight;
  if (!valid) {
    record->x = (screenWidth - kWidth) / 2;
    record->y = (screenHeight - kHeight) / 2;
  }
  Move(record->x, record->y);
}

void UIPreviewEquipWnd::SaveLayout() {
  if (!m_saved) return;
  m_saved->x = m_x;
  m_saved->y = m_y;
}

// The character is live: every frame draws it again.
void UIPreviewEquipWnd::OnProcess() {
  if (m_render) Invalidate();
}

void UIPreviewEquipWnd::OnDraw() {
  ResetTextureDraws(m_w, m_h, 0);
  DrawTextureQuad(0, 0, m_background.c_str(), kBackgroundColour, 0, 0);
  if (!m_render) return;
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  for (RenderPoly* poly : m_render->DrawLayersAt(static_cast<float>(x), static_cast<float>(y)))
    m_spriteQuads.push_back(poly);
}

int64_t UIPreviewEquipWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdReset) ResetToPlayer();
      else if (a1 == kCmdTurnLeft) Turn(1);
      else if (a1 == kCmdTurnRight) Turn(-1);
      break;
    case kWndMsgRefreshData:
      // The item description sends itself first and the record second.
      if (const auto* item = reinterpret_cast<const CItemRecord*>(a2)) TryOn(*item);
      return 0;
    case kWndMsgSetUp: TakeSavedPosition(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
