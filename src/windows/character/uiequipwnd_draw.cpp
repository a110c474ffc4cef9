// The equipment window's picture: title, background, the title page or the slots with the drag
// highlight, the character preview and the ammunition.
#include <string>

#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/viewedcharacterstate.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/funcdrawwndchar.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uiequipwnd.h"

namespace {

constexpr int kMsgOwnCaption = 104;
constexpr int kMsgViewedCaption = 1361;
constexpr uint32_t kTabLineColour = 0xC3C3C3;
constexpr uint32_t kTitleFrameColour = 0x646464;
constexpr uint32_t kEquipWhite = 0xFFFFFF;
constexpr int kMechBit = 22;
constexpr int kEquipPreviewY = 149;

}  // namespace

void UIEquipWnd::DrawPreview() {
  CollectAppearance();
  const PlayerState* player = ContextPlayer();
  const uint8_t mech = player && ((player->m_optionWord >> kMechBit) & 1) ? 1 : 0;
  FuncDrawWNDChar character(this, m_w / 2 + 1, kEquipPreviewY, static_cast<uint8_t>(m_look.sex),
                            static_cast<int16_t>(m_look.job), static_cast<int16_t>(m_look.bodyStyle),
                            static_cast<int16_t>(m_look.head), static_cast<int16_t>(m_look.bottomHeadgear),
                            static_cast<int16_t>(m_look.topHeadgear), static_cast<int16_t>(m_look.middleHeadgear),
                            m_look.garment, mech, 0, m_look.bodyPalette, m_look.headPalette, 0, 0,
                            static_cast<int32_t>(m_createdAt));
  character.Draw(false);
}

void UIEquipWnd::OnDraw() {
  if (CBitmapRes* bar = dialogparts::InterfacePicture("basic_interface\\titlebar_fix.bmp")) DrawBitmap(0, 0, bar, true);
  DrawBackground(17, 0, nullptr);
  const int tabsRight = m_tabs ? m_tabs->GetX() + m_tabs->GetWidth() : 0;
  if (tabsRight < m_w) FillRect(tabsRight, 34, m_w - tabsRight, 1, kTabLineColour);

  std::string caption = GetMsgString(kMsgOwnCaption);
  if (m_secondSource) {
    const ViewedCharacterState* viewed = ContextViewedCharacter();
    caption = FormatMessageText(GetMsgString(kMsgViewedCaption), {viewed ? viewed->m_name : ""});
  }
  TextOut(17, 4, caption.c_str(), static_cast<int>(caption.size()), 0, 12, kEquipWhite, 0);
  TextOut(16, 3, caption.c_str(), static_cast<int>(caption.size()), 0, 12, 0, 0);
  if (m_h == kMinimisedHeight) return;

  const char* back = m_secondSource ? "basic_interface\\equipwin_bg.bmp" : "basic_interface\\equipwin_bg2.bmp";
  if (CBitmapRes* picture = dialogparts::InterfacePicture(back)) DrawBitmap(0, m_top + 17, picture, true);

  if (m_page == kTitlePage) {
    FillRect(1, m_top + 15, m_w - 2, 131, kEquipWhite);
    DrawRectFrame(2, m_top + 38, m_w - 4, 107, kTitleFrameColour);
    if (HasClientContext()) {
      const std::string title = ContextGetTitleString(0);

      TextOutCentered(1, m_top + 20, title.c_str(), m_w - 2, 0, 13, 0, 0);
    }
    if (m_releaseButton) m_releaseButton->SetActive(true);
    if (m_cartButton) m_cartButton->SetActive(true);
  } else {
    CBitmapRes* invert = dialogparts::InterfacePicture("basic_interface\\item_invert.bmp");
    for (int32_t slot : m_highlight) {
      if (!invert || slot < 0 || slot >= kEquipSlots) continue;
      const SlotPlace at = SlotPlaceOf(slot, m_top);
      DrawBitmap(at.iconX == 6 ? 4 : 248, at.nameY, invert, true);
    }
    DrawEquipSlots();
    DrawPreview();
    const bool special = m_page == kSpecialPage;
    if (!m_secondSource && !special) {
      CItemRecord ammo;
      GetSlotItem(ammo, kAmmoSlot);
      if (ammo.m_index != 0) {
        DrawItemIconByRecord(m_w / 2 - 25, m_top + 44, ammo, false);
        DrawItemNameLine(m_w / 2 - 25, m_top + 68, ammo, 0, false);
      }
    }
    if (m_releaseButton) m_releaseButton->SetActive(!special);
    if (m_cartButton) m_cartButton->SetActive(!special);
  }
  NotifySwapWindow();
}
