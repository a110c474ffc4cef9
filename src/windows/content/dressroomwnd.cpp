#include "windows/content/dressroomwnd.h"

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/contextlua.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/combobox.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "world/world.h"

REGISTER_WINDOW(UISecondCostumeWnd::kWindowId, UISecondCostumeWnd);

namespace {

constexpr const char* kDressRoomTitle = "Dress Room";
constexpr const char* kDressRoomCloseTooltip = "Close";
// The combo's rows: hair colour, hair style, clothes colour, clothes.
constexpr int kDressRoomKindMessages[UISecondCostumeWnd::kListCount] = {2763, 2764, 2765, 2766};
constexpr int kDressRoomLeft = 4;
constexpr int kDressRoomComboY = 20;
constexpr int kDressRoomComboHeight = 18;
constexpr int kDressRoomListY = 40;
constexpr int kDressRoomListHeight = 160;
// The list and combo leave this much of the width to the preview.
constexpr int kDressRoomPreviewWidth = 212;
constexpr int kDressRoomComboListHeight = 67;
constexpr int32_t kDressRoomComboBorder = 100;
constexpr int32_t kDressRoomComboFill = 232;
constexpr uint32_t kDressRoomListBack = 210;
constexpr int kDressRoomArrowY = 110;
constexpr int kDressRoomLeftArrowFromRight = 202;
constexpr int kDressRoomRightArrowFromRight = 19;
constexpr int kDressRoomBackFromRight = 204;
constexpr int kDressRoomBackBelowTitle = 3;
constexpr int kDressRoomBodyTop = 17;
constexpr int kDressRoomCharacterFromRight = 104;
constexpr int kDressRoomCharacterFromBottom = 35;
constexpr int kDressRoomMechBit = 22;
constexpr const char* kDressRoomBack = "basic_interface\\dressroomback.bmp";

struct DressListScript {
  const char* function;
  bool byJob;  // the clothes list also takes the player's display job
};
constexpr DressListScript kDressListScripts[UISecondCostumeWnd::kListCount] = {
    {"_get_DressHeadPaletteList", false},
    {"_get_Headstylelist", false},
    {"_get_DressBodyPaletteList", false},
    {"_get_dresslist", true},
};

}  // namespace

void UISecondCostumeWnd::OnCreate(int width, int height) {
  (void)height;
  m_createdAt = timeGetTime();
  LoadLists();
  AddCloseButton(kDressRoomCloseTooltip, 0);
  m_listBox = new UIListBoxNavi();
  m_listBox->Init(kDressRoomLeft, kDressRoomListY, width - kDressRoomPreviewWidth, kDressRoomListHeight, 0);
  m_listBox->m_backRed = m_listBox->m_backGreen = m_listBox->m_backBlue = kDressRoomListBack;
  m_listBox->SetId(kListCommand);
  AddChild(m_listBox);
  FillList(m_kind);
  m_combo = new UIComboBoxDefWnd();
  m_combo->m_listHeight = kDressRoomComboListHeight;
  m_combo->m_borderRed = m_combo->m_borderGreen = m_combo->m_borderBlue = kDressRoomComboBorder;
  m_combo->m_backRed = m_combo->m_backGreen = m_combo->m_backBlue = kDressRoomComboFill;
  m_combo->Create(width - kDressRoomPreviewWidth, kDressRoomComboHeight);
  m_combo->Move(kDressRoomLeft, kDressRoomComboY);
  AddChild(m_combo);
  for (int message : kDressRoomKindMessages) m_combo->AddItem(GetMsgString(message), 0);
  m_combo->SelectIndex(m_kind);
  const std::string left = UIFolderPath("scroll1left.bmp");
  const std::string right = UIFolderPath("scroll1right.bmp");
  wndparts::AddButton(this, new UIBitmapButton(), kTurnLeftCommand, width - kDressRoomLeftArrowFromRight,
                      kDressRoomArrowY, left, left, left);
  wndparts::AddButton(this, new UIBitmapButton(), kTurnRightCommand, width - kDressRoomRightArrowFromRight,
                      kDressRoomArrowY, right, right, right);
}

void UISecondCostumeWnd::LoadLists() {
  PlayerState* player = ContextPlayer();
  const int32_t sex = player ? player->GetSex() : 0;
  const int32_t job = player ? player->GetPlayerDisplayJob() : 0;
  for (int kind = 0; kind < kListCount; ++kind) {
    std::vector<Entry>& list = m_lists[kind];
    list.clear();
    const DressListScript& script = kDressListScripts[kind];
    for (int32_t index = 1;; ++index) {
      if (list.size() >= static_cast<size_t>(kMostEntries)) {
        plat::LogInfo("dress room: %s still answers after %d entries; the list ends there", script.function,
                      kMostEntries);
        break;
      }
      const char* name = nullptr;
      int32_t id = 0;
      const bool called =
          script.byJob ? CallLuaFunction(ContextLuaBridge(), script.function, "ddd>sd", sex, job, index, &name, &id)
                       : CallLuaFunction(ContextLuaBridge(), script.function, "dd>sd", sex, index, &name, &id);
      if (!called || !name) break;
      list.push_back({name, id});
    }
  }
  InitSelection();
}

int32_t UISecondCostumeWnd::WornValue(int kind) {
  const PlayerState* player = ContextPlayer();
  const CWorld* world = ActorHooks.world();
  const CPlayer* actor = world ? world->m_player : nullptr;
  switch (kind) {
    case kListHairColour: return player ? player->m_headPalette : 0;
    case kListHairStyle: return player ? player->m_headStyle : 0;
    case kListClothesColour: return player ? player->m_bodyPalette : 0;
    default: return actor ? actor->m_bodyStyle : 0;
  }
}

void UISecondCostumeWnd::InitSelection() {
  for (int kind = 0; kind < kListCount; ++kind) {
    const int32_t worn = WornValue(kind);
    m_selected[kind] = 0;
    const std::vector<Entry>& list = m_lists[kind];
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].id == worn) {
        m_selected[kind] = static_cast<int32_t>(i);
        break;
      }
    }
  }
}

void UISecondCostumeWnd::FillList(int kind) {
  if (kind < 0 || kind >= kListCount || !m_listBox) return;
  m_listBox->ResetContent();
  for (const Entry& entry : m_lists[kind]) m_listBox->AddString(entry.name.c_str());
  m_listBox->SetCurSel(m_selected[kind]);
  m_listBox->Invalidate();
  Invalidate();
}

int32_t UISecondCostumeWnd::SelectedId(int kind) const {
  if (kind < 0 || kind >= kListCount) return 0;
  const std::vector<Entry>& list = m_lists[kind];
  const int32_t index = m_selected[kind];
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index].id : 0;
}

void UISecondCostumeWnd::OnDraw() {
  const int titleHeight = DrawTitleBar(false, kDressRoomTitle, m_w);
  DrawBackground(kDressRoomBodyTop, m_w, nullptr);
  if (CBitmapRes* back = dialogparts::InterfacePicture(kDressRoomBack))
    DrawBitmap(m_w - kDressRoomBackFromRight, titleHeight + kDressRoomBackBelowTitle, back, true);
  DrawPreview(m_w - kDressRoomCharacterFromRight, m_h - kDressRoomCharacterFromBottom);
}

void UISecondCostumeWnd::DrawPreview(int x, int y) {
  PlayerState* player = ContextPlayer();
  const CWorld* world = ActorHooks.world();
  const CPlayer* actor = world ? world->m_player : nullptr;
  const uint8_t sex = static_cast<uint8_t>(player ? player->GetSex() : 0);
  const int16_t job = static_cast<int16_t>(player ? player->GetPlayerDisplayJob() : 0);
  const uint8_t alternate = player && ((player->m_optionWord >> kDressRoomMechBit) & 1) ? 1 : 0;
  FuncDrawWNDChar character(
      this, x, y, sex, job, static_cast<int16_t>(SelectedId(kListClothes)),
      static_cast<int16_t>(SelectedId(kListHairStyle)), static_cast<int16_t>(actor ? actor->m_accessoryBottom : 0),
      static_cast<int16_t>(actor ? actor->m_accessoryTop : 0), static_cast<int16_t>(actor ? actor->m_accessoryMid : 0),
      actor && actor->m_robe > 0 ? actor->m_robe : 0, alternate, 0, SelectedId(kListClothesColour),
      SelectedId(kListHairColour), m_direction, 0, static_cast<int32_t>(m_createdAt));
  character.Draw(false);
}

void UISecondCostumeWnd::Turn(int step) {
  m_direction = (m_direction + step + kDirections) % kDirections;
  plat::LogTrace("game: dress room turned to %d", m_direction);
  Invalidate();
}

int64_t UISecondCostumeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgEntryPicked) {
    if (a1 >= 0 && a1 < kListCount) {
      m_kind = static_cast<int>(a1);
      FillList(m_kind);
      plat::LogTrace("game: dress room list %d, %zu entries", m_kind, m_lists[m_kind].size());
    }
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kCloseButtonId: wndparts::CloseWindowOf(kWindowId); return 0;
    case kTurnRightCommand: Turn(-1); return 0;
    case kTurnLeftCommand: Turn(1); return 0;
    case kListCommand:
      if (m_listBox && m_listBox->GetCurSel() != -1) {
        m_selected[m_kind] = m_listBox->GetCurSel();
        plat::LogTrace("game: dress room list %d picks %d, id %d", m_kind, m_selected[m_kind], SelectedId(m_kind));
        Invalidate();
      }
      return 0;
    default: return 0;
  }
}
