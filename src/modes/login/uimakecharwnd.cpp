#include "modes/login/uimakecharwnd.h"

#include <algorithm>
#include <string>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/itempaths.h"
#include "context/playerstate.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/login/loginwndparts.h"
#include "modes/login/makecharcommon.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

REGISTER_WINDOW(kWindowIdMakeChar, UIMakeCharWnd);

namespace {

constexpr int kMsgTurnLeft = 2174;
constexpr int kMsgTurnRight = 2175;
constexpr int kMakeCharMsgTitle = 2368;
constexpr int kNameBytes = 24;
constexpr int kBarLength = 130;

std::string LoginPicture(const char* name) { return std::string(kUIFolder) + "login_interface\\" + name; }

UIScrollBar* MakeBar(int y, int last) {
  auto* bar = new UIScrollBar();
  bar->Create(10, y, UIScrollBar::kHorizontal, kBarLength);
  bar->SetRange(last, 1, last + 1);
  bar->SetPos(0);
  return bar;
}

}  // namespace

UIMakeCharWnd::UIMakeCharWnd() {
  m_enterCommandId = kMakeCommand;
  int32_t values[makechar::kStartValues];
  makechar::ReadStartValues(values);
  PlayerState* context = ContextPlayer();
  const int32_t sex = context ? context->GetSex() : 0;
  m_record = makechar::MakeStartRecord(values, sex == 1);
}

UIMakeCharWnd::~UIMakeCharWnd() = default;

void UIMakeCharWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  makechar::SendToMode(kLoginMsgGetNewName, 0);

  auto* field = new UIBitmapEditCtrl();
  field->SetBitmap(LoginPicture("name-edit.bmp").c_str());
  field->Create(field->GetWidth(), field->GetHeight());
  m_nameField = field;
  m_nameField->Move(40, 142);
  m_nameField->SetId(kMakeCommand);
  m_nameField->m_maxLength = kNameBytes;
  AddChild(m_nameField);

  const std::string ui = kUIFolder;
  auto* ok = loginwnd::MakeButton(new UIBitmapButton(), kMakeCommand, 57, 262, ui + "btn_ok.bmp", ui + "btn_ok_a.bmp",
                                  ui + "btn_ok_b.bmp");
  ok->SetToolTip("");
  auto* cancel = loginwnd::MakeButton(new UIBitmapButton(), kCancelCommand, 104, 262, ui + "btn_cancel.bmp",
                                      ui + "btn_cancel_a.bmp", ui + "btn_cancel_b.bmp");
  cancel->SetToolTip("");
  auto* left = loginwnd::MakeButton(new UIBitmapButton(), kTurnLeftCommand, 20, 80, ui + "scroll1left.bmp",
                                    ui + "scroll1left.bmp", ui + "scroll1left.bmp");
  left->SetToolTip(GetMsgString(kMsgTurnLeft));
  auto* right = loginwnd::MakeButton(new UIBitmapButton(), kTurnRightCommand, 110, 80, ui + "scroll1right.bmp",
                                     ui + "scroll1right.bmp", ui + "scroll1right.bmp");
  right->SetToolTip(GetMsgString(kMsgTurnRight));
  for (UIWindow* child : {static_cast<UIWindow*>(ok), static_cast<UIWindow*>(cancel), static_cast<UIWindow*>(left),
                          static_cast<UIWindow*>(right)}) {
    AddChild(child);
  }
  m_hairBar = MakeBar(190, kLastHairPosition);
  m_colourBar = MakeBar(230, kLastColourPosition);
  AddChild(m_hairBar);
  AddChild(m_colourBar);
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_nameField);

  if (HasClientContext()) {
    ItemPaths::GetBodySprPath(m_preview.bodySpr, m_record.job, m_record.sex, 0, 0);
    ItemPaths::GetBodyActPath(m_preview.bodyAct, m_record.job, m_record.sex, 0, 0);
    if (m_record.bodyPalette != 0) {
      ItemPaths::GetBodyPalettePath(m_preview.bodyPal, m_record.job, m_record.sex, m_record.bodyPalette, 0, 0);
    }
  }
  RebuildHeadPaths();
}

void UIMakeCharWnd::RebuildHeadPaths() {
  const bool context = HasClientContext();
  if (!context) return;
  int32_t style = m_record.head;
  ItemPaths::GetHeadSprPath(m_preview.headSpr, m_record.job, m_record.sex, &style);
  style = m_record.head;
  ItemPaths::GetHeadActPath(m_preview.headAct, m_record.job, m_record.sex, &style);
  ItemPaths::GetImfPath(m_preview.imf, m_record.job, m_record.sex, m_record.head);
  RebuildHeadPalettePath();
}

void UIMakeCharWnd::RebuildHeadPalettePath() {
  const bool context = HasClientContext();
  m_preview.headPal.clear();
  if (context && m_record.headPalette != 0) {
    ItemPaths::GetHeadPalettePath(m_preview.headPal, m_record.head, m_record.job, m_record.sex, m_record.headPalette);
  }
}

void UIMakeCharWnd::OnDraw() {
  DrawBitmap(0, 17, LoadUIBitmap(LoginPicture("win_make2.bmp")), false);
  DrawTitleBar(false, GetMsgString(kMakeCharMsgTitle), 0);
  DrawButtonBar(2, 0, 1);
  DrawTwoLayerPreview(*this, m_preview, m_direction, m_motion, kPreviewX, kPreviewY);
}

int32_t UIMakeCharWnd::ScrollBar(UIScrollBar* bar, int message, intptr_t amount) {
  const bool hair = bar == m_hairBar;
  int32_t& position = hair ? m_hairPosition : m_colourPosition;
  const int32_t last = hair ? kLastHairPosition : kLastColourPosition;
  const int32_t old = position;
  int64_t next = position;
  if (message == kWndMsgScrollLeft) next -= 1;
  if (message == kWndMsgScrollRight) next += 1;
  if (message == kWndMsgScrollHorizontal) next += amount;
  position = static_cast<int32_t>(std::clamp<int64_t>(next, 0, last));
  bar->SetPos(position);
  bar->Invalidate();
  Invalidate();
  if (hair) {
    m_record.head = static_cast<int16_t>(position + 1);
    RebuildHeadPaths();
  } else {
    m_record.headPalette = static_cast<int16_t>(position);
    RebuildHeadPalettePath();
  }
  return position - old;
}

void UIMakeCharWnd::Make() {
  const std::string name = m_nameField ? m_nameField->GetText() : "";
  if (makechar::HasItemLinkTag(name)) {
    makechar::ShowBox(makechar::kMsgNameHasItemLink);
    m_nameField->SetText("");
    return;
  }
  if (name.size() < makechar::kMinNameBytes) {
    makechar::ShowBox(makechar::kMsgNameTooShort);
    makechar::SendNameAndValues(name, m_record);
    return;
  }
  makechar::CheckAndMake(this, m_nameField, m_record, name);
}

int64_t UIMakeCharWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (m_nameField) makechar::CopyName(m_record, m_nameField->GetText());
      Make();
      return 0;
    case kWndMsgScrollHorizontal:
    case kWndMsgScrollLeft:
    case kWndMsgScrollRight:
      if (sender && (sender == m_hairBar || sender == m_colourBar)) {
        return ScrollBar(static_cast<UIScrollBar*>(sender), message, a1);
      }
      return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
    case kWndMsgCommand: break;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  switch (a1) {
    case kMakeCommand: Make(); return 0;
    case kCancelCommand:
      if (UIWindows* manager = InstanceUIWindows()) manager->PostDeleteWindow(this);
      makechar::SendToMode(kModeMsgButton, kLoginCmdCharacterList);
      return 0;
    case kTurnRightCommand:
      m_direction = m_direction == 0 ? 7 : m_direction - 1;
      Invalidate();
      return 0;
    case kTurnLeftCommand:
      m_direction = m_direction == 7 ? 0 : m_direction + 1;
      Invalidate();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
