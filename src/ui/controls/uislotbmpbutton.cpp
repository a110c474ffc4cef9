#include <algorithm>
#include <cstdio>
#include <string>

#include "context/loginrecords.h"
#include "context/loginvalues.h"
#include "core/schedule/timestamp.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/slotrecords.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/controls/uistatictext.h"
#include "ui/uicolors.h"

namespace {

// "유저인터페이스\" and its folders of the selection screen and the job icons.
#define KES_UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
#define KES_SELECT_FOLDER KES_UI_FOLDER "select_character_ver3\\"
constexpr const char* kJobIconFormat = KES_UI_FOLDER "renewalparty\\icon_jobs_%d.bmp";
constexpr const char* kEmptyLooks[3] = {KES_SELECT_FOLDER "img_slot2_normal.bmp",
                                        KES_SELECT_FOLDER "img_slot2_over.bmp",
                                        KES_SELECT_FOLDER "img_slot2_press.bmp"};
constexpr const char* kCharacterLooks[3] = {KES_SELECT_FOLDER "img_slot_normal.bmp",
                                            KES_SELECT_FOLDER "img_slot_over.bmp",
                                            KES_SELECT_FOLDER "img_slot_press.bmp"};
constexpr const char* kEmptySelection = KES_SELECT_FOLDER "img_slot2_select.bmp";
constexpr const char* kCharacterSelectionFormat = KES_SELECT_FOLDER "img_slot_select%d.bmp";
constexpr const char* kBalloon = KES_SELECT_FOLDER "balloon.bmp";
constexpr const char* kAddOns = KES_UI_FOLDER "Add_Ons.bmp";

constexpr int kMsgCreateCharacterPlease = 2797;  // "캐릭터를 생성해주세요!"
constexpr int kMsgMonthDay = 3104;               // "%d월 %d일"
constexpr int kMsgHourMinuteSecond = 3349;       // "%d시 %d분 %d초"
constexpr int kMsgSlotLook = 414;                // a1: the slot style

constexpr int kJobIconX = 118;
constexpr int kJobIconY = 14;
constexpr int kAddOnsX = 19;
constexpr int kAddOnsY = 25;
constexpr int kDateCentreX = 79;
constexpr int kDateY = 40;
constexpr int kTimeY = 52;
constexpr int kSmallFont = 11;
constexpr int kBalloonHalfWidth = 46;
constexpr int kBalloonY = 26;
constexpr int kBalloonTextX = 33;
constexpr int kBalloonTextWidth = 92;
constexpr int kBalloonTextY = 34;
constexpr int kBalloonLineStep = 13;
constexpr size_t kBalloonLineBytes = 20;
using uicolor::kWhite;

std::string JobIconName(int job) {
  char name[128];
  std::snprintf(name, sizeof(name), kJobIconFormat, job);
  return name;
}

}  // namespace

std::vector<std::string> UISlotBmpButton::SplitBalloonText(const std::string& text) {
  std::vector<std::string> lines;
  const plat::CodePage& codePage = plat::ProcessCodePage();
  size_t at = 0;
  while (at < text.size()) {
    size_t take = codePage.FitBytes(text.c_str() + at, text.size() - at, kBalloonLineBytes);
    if (take == 0) take = 1;  // a character wider than a line still moves on
    lines.push_back(text.substr(at, take));
    at += take;
  }
  return lines;
}

uint32_t UISlotBmpButton::DeletionDateColour(int32_t deleteTime) {
  return CTimeStamp(deleteTime).IsPast() ? kDeleteDateAfter : kDeleteDateBefore;
}

void UISlotBmpButton::OnCreate(int, int) {
  if (m_jobIcon) return;
  m_jobIcon = new UIStaticBitmap();
  m_jobIcon->SetBitmap(JobIconName(0).c_str());
  m_jobIcon->Create(m_jobIcon->GetWidth(), m_jobIcon->GetHeight());
  m_jobIcon->Move(kJobIconX, kJobIconY);
  AddChild(m_jobIcon);
}

void UISlotBmpButton::SetCharacter(int32_t slot) {
  m_characterSlot = slot;
  const CharacterRecord* record = slot >= 0 ? AskRecordOfSlot(slot) : nullptr;
  if (!m_jobIcon) return;
  if (!record) {
    m_jobIcon->SetShow(0);
    return;
  }
  m_jobIcon->SetBitmap(JobIconName(record->job).c_str());
  m_jobIcon->Create(m_jobIcon->GetWidth(), m_jobIcon->GetHeight());
  m_jobIcon->SetShow(1);
  Invalidate();
}

void UISlotBmpButton::OnProcess() {
  ++m_animCounter;
  if (!m_animDivisor || m_animCounter / m_animDivisor >= kSelectionFrames) m_animCounter = 0;
}

void UISlotBmpButton::OnDraw() {
  ClearDC(kColorKey);
  UIBitmapButton::OnDraw();
  if (!m_disabled && m_selected) {
    std::string name = kEmptySelection;
    if (m_slotStyle == kStyleCharacter) {
      char buffer[160];
      std::snprintf(buffer, sizeof(buffer), kCharacterSelectionFormat, SelectionFrame());
      name = buffer;
    }
    if (CBitmapRes* bitmap = LoadControlBitmap(name)) DrawBitmap(0, 0, bitmap, true);
  }
  LoginContextValues* context = ContextLogin();
  if (m_slotIndex == 0 && context && context->charCount == 0) {
    if (CBitmapRes* balloon = LoadControlBitmap(kBalloon))
      DrawBitmap(m_w / 2 - kBalloonHalfWidth, kBalloonY, balloon, true);
    int y = kBalloonTextY;
    for (const std::string& line : SplitBalloonText(GetMsgString(kMsgCreateCharacterPlease))) {
      TextOutCentered(kBalloonTextX, y, line.c_str(), kBalloonTextWidth, 0, kSmallFont, kWhite, 0);
      y += kBalloonLineStep;
    }
  }
  const CharacterRecord* record = m_characterSlot >= 0 ? AskRecordOfSlot(m_characterSlot) : nullptr;
  if (!record) return;
  if (record->moveAllowance > 0 || record->renameAllowance > 0) {
    if (CBitmapRes* addOns = LoadControlBitmap(kAddOns)) DrawBitmap(kAddOnsX, kAddOnsY, addOns, true);
  }
  if (record->deleteTime == 0) return;
  CTimeStamp when(record->deleteTime);
  const uint32_t colour = DeletionDateColour(record->deleteTime);
  const std::string date = FormatMessageText(GetMsgString(kMsgMonthDay), {when.GetMonth(), when.GetDay()});
  const std::string time =
      FormatMessageText(GetMsgString(kMsgHourMinuteSecond), {when.GetHour(), when.GetMinute(), when.GetSecond()});
  TextOut(kDateCentreX - GetTextWidth(date.c_str(), 0, 0, kSmallFont, 0) / 2, kDateY, date.c_str(), 0, 0, kSmallFont,
          colour, 0);
  TextOut(kDateCentreX - GetTextWidth(time.c_str(), 0, 0, kSmallFont, 0) / 2, kTimeY, time.c_str(), 0, 0, kSmallFont,
          colour, 0);
}

void UISlotBmpButton::OnLButtonDown(int x, int y) {
  // A locked slot ignores the pointer.
  if (m_disabled) return;
  UIBitmapButton::OnLButtonDown(x, y);
  UIWindow* parent = m_parent;
  if (!parent) return;
  const int32_t serial = GetSerial(), id = m_id;
  parent->HandleMessage(this, kWndMsgStateChanged, 0, 0, 0, 0);
  // The first message may have replaced the page's looks and this button with them: the command
  // goes out only from a button that is still the parent's child.
  if (parent->FindChildBySerial(serial) == this) parent->HandleMessage(this, kWndMsgCommand, id, 0, 0, 0);
}

void UISlotBmpButton::OnLButtonDblClk(int, int) {
  if (m_parent && !m_disabled) m_parent->HandleMessage(this, kWndMsgCommand, kBtnOk, 0, 0, 0);
}

void UISlotBmpButton::OnRButtonDown(int, int) {
  if (m_parent && !m_disabled) m_parent->HandleMessage(this, kWndMsgCommand, m_id, kRightPress, 0, 0);
}

int64_t UISlotBmpButton::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message == kWndMsgStateChanged) {
    m_selected = a1 != 0 ? 1 : 0;
    Invalidate();
    return 0;
  }
  if (message == kMsgSlotLook) {
    m_slotStyle = static_cast<int32_t>(a1);
    const char* const* looks = m_slotStyle == kStyleEmpty ? kEmptyLooks : kCharacterLooks;
    if (m_slotStyle == kStyleEmpty || m_slotStyle == kStyleCharacter) {
      for (int state = 0; state < 3; ++state) SetBitmapName(looks[state], state);
    }
    Invalidate();
    return 0;
  }
  return UIBitmapButton::HandleMessage(sender, message, a1, a2, a3, a4);
}
