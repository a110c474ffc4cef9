#include "windows/mapchat/memorialdunwnd.h"

#include <cstdio>

#include "context/interfacestate.h"
#include "context/memorialstate.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

namespace {

constexpr int kMemorialEnterWidth = 125;
constexpr int kMemorialTitleHeight = 17;
constexpr int kMemorialHeaderY = 30;
constexpr int kMemorialLineY = 55;
constexpr int kMemorialCloseY = 75;
constexpr int kMemorialClosedHintY = 70;
constexpr int kMemorialLineStep = 17;
constexpr int kMemorialClosedStep = 15;
constexpr int kMemorialWrapRoom = 20;
constexpr int kMemorialOkFromBottom = 30;
constexpr uint32_t kMemorialWhite = 0xFFFFFFFF;
constexpr uint32_t kMemorialBlack = 0xFF000000;
constexpr uint32_t kMemorialBorder = 0xFF8E8E8E;
constexpr const char* kMemorialNameColour = "^4169E1";  // red 65, green 105, blue 225
constexpr const char* kMemorialBlackCode = "^000000";

const char* MemorialText(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

// The window needs a dungeon with a name.
UIWindow* OpenMemorial(UIWindows& mgr, int id) {
  if (ContextInterface()->m_memorialDunName.empty()) return nullptr;
  return mgr.CreateWindowByRow(id);
}

// The place the last window was moved to, else the default one.
void PlaceMemorial(UIWindows&, int, UIWindow&, WindowLayout& layout) {
  const InterfaceState* context = ContextInterface();
  const bool remembered = context->m_memorialWndX >= 0 && context->m_memorialWndY >= 0;
  layout.x = remembered ? context->m_memorialWndX : UIMemorialDunWnd::kDefaultX;
  layout.y = remembered ? context->m_memorialWndY : UIMemorialDunWnd::kDefaultY;
}

void MarkMemorialShown(UIWindows&, int, UIWindow&) { ContextInterface()->m_memorialWndFlag = 1; }

// Closing ends the dungeon as the window knew it: a new name must come before it opens again. The
// place stays.
bool CloseMemorial(UIWindows& mgr, int id) {
  InterfaceState* context = ContextInterface();
  context->m_memorialDunName.clear();
  Memorial.Reset();
  const bool result = mgr.RunUsualCloseStep(id);
  context->m_memorialWndFlag = 0;
  return result;
}

}  // namespace

REGISTER_WINDOW(UIMemorialDunWnd::kWindowId, UIMemorialDunWnd);
WINDOW_OPEN_RULE(kWindowIdMemorialDun, OpenMemorial);
WINDOW_MADE(kWindowIdMemorialDun, PlaceMemorial);
WINDOW_SHOW_STEP(kWindowIdMemorialDun, MarkMemorialShown);
WINDOW_CLOSE_STEP(kWindowIdMemorialDun, CloseMemorial);

void UIMemorialDunWnd::Move(int x, int y) {
  UIWindows* mgr = InstanceUIWindows();
  if (mgr) {
    if (x + m_w > mgr->ScreenWidth()) x = kDefaultX;
    if (y + m_h > mgr->ScreenHeight()) y = kDefaultY;
  }
  UIFrameWnd::Move(x, y);
  InterfaceState* context = ContextInterface();
  context->m_memorialWndX = m_x;
  context->m_memorialWndY = m_y;
  context->m_memorialWndPosFlag = 1;
}

void UIMemorialDunWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("Alt+B", 0);
  m_okButton = AddNamedButton("btn_ok", kBtnOk, kParked, kParked);
  m_enterButton = new UIBasicButton();
  m_enterButton->Create(kMemorialEnterWidth, UIBasicButton::kHeight);
  m_enterButton->SetText(kMemorialEnterWidth, MemorialText(kMsgEnterCaption));
  m_enterButton->Move(kParked, kParked);
  m_enterButton->SetId(kCmdEnter);
  AddChild(m_enterButton);
  Relayout();
}

UIWindow* UIMemorialDunWnd::EnterButton() const { return m_enterButton; }
UIWindow* UIMemorialDunWnd::OkButton() const { return m_okButton; }

void UIMemorialDunWnd::Relayout() {
  if (m_enterButton) m_enterButton->Move(kParked, kParked);
  if (Memorial.m_state == MemorialState::kClosed) {
    if (m_okButton) m_okButton->Move((m_w - m_okButton->GetWidth()) / 2, m_h - kMemorialOkFromBottom);
    m_enterCommandId = kBtnOk;
  } else {
    if (m_okButton) m_okButton->Move(kParked, kParked);
    m_enterCommandId = kWindowIdNone;
    if (Memorial.m_state == MemorialState::kEnterable && RequestValues.m_isPartyLeader && m_enterButton) {
      m_enterButton->Move(kEnterButtonX, kEnterButtonY);
    }
  }
  Invalidate();
}

std::string UIMemorialDunWnd::HeaderText(int32_t state, const std::string& name) {
  const std::string coloured = std::string(kMemorialNameColour) + "[" + name + "]" + kMemorialBlackCode;
  return FormatMessageText(MemorialText(kMsgHeaderFirst + state), {coloured});
}

std::string UIMemorialDunWnd::TimeText(int32_t when) {
  if (when == 0) return {};
  return FormatLocalTime(when, MemorialText(kMsgDateFormat));
}

std::vector<std::string> UIMemorialDunWnd::WrappedLines(const char* text) const {
  std::vector<std::string> lines;
  WrapTextToWidth(text, m_w - kMemorialWrapRoom, lines);
  return lines;
}

void UIMemorialDunWnd::DrawStateLines(int32_t state) {
  const auto centred = [this](int y, const std::string& text) {
    uint32_t colour = kMemorialBlack;
    const int width = GetColorCodedTextWidth(text.c_str(), 0, 0, 12, 0);
    TextOutColorCodedAt((m_w - width) / 2, y, text.c_str(), 0, colour, 0, 12, false);
  };
  switch (state) {
    case MemorialState::kWaiting:
      centred((m_h - kMemorialTitleHeight) / 2, FormatMessageText(MemorialText(kMsgQueuePlace), {Memorial.m_waitRank}));
      break;
    case MemorialState::kEnterable: {
      if (Memorial.m_entryTimeLimit == 0) break;
      const std::string text = FormatMessageText(MemorialText(kMsgEntryLimit), {TimeText(Memorial.m_entryTimeLimit)});
      const std::vector<std::string> lines = WrappedLines(text.c_str());
      if (lines.size() == 1) {
        centred(kMemorialLineY, lines.front());
        break;
      }
      const int count = static_cast<int>(lines.size());
      int y = (m_h - count * kMemorialLineStep - 72) / 2 + 40;
      for (const std::string& line : lines) {
        TextOut(10, y, line.c_str(), 0, 0, 12, kMemorialBlack, 0);
        y += kMemorialLineStep;
      }
      break;
    }
    case MemorialState::kInProgress:
      if (Memorial.m_missionTimeLimit == 0) break;
      TextOut(10, kMemorialLineY, MemorialText(kMsgCloseTime), 0, 0, 12, kMemorialBlack, 0);
      centred(kMemorialCloseY, "^ff0000" + TimeText(Memorial.m_missionTimeLimit) + "^ffffff");
      break;
    case MemorialState::kClosed: {
      int y = kMemorialLineY;
      for (const std::string& line : WrappedLines(MemorialText(kMsgClosed))) {
        TextOut(5, y, line.c_str(), 0, 0, 12, kMemorialBlack, 0);
        y += kMemorialClosedStep;
      }
      y = kMemorialClosedHintY;
      for (const std::string& line : WrappedLines(MemorialText(kMsgClosedHint))) {
        TextOut(10, y, line.c_str(), 0, 0, 12, kMemorialBlack, 0);
        y += kMemorialClosedStep;
      }
      break;
    }
    default: break;
  }
}

void UIMemorialDunWnd::OnDraw() {
  const int w = m_w, h = m_h;
  DrawTitleBar(true, MemorialText(kMsgTitle), 0);
  if (h == kMemorialTitleHeight) return;
  FillRect(0, kMemorialTitleHeight, w, h - 19, kMemorialWhite);
  FillRect(1, h - 2, w - 2, 1, kMemorialWhite);
  FillRect(2, h - 1, w - 4, 1, kMemorialWhite);
  const int32_t state = Memorial.m_state;
  if (state >= MemorialState::kWaiting && state <= MemorialState::kInProgress) {
    const std::string header = HeaderText(state, ContextInterface()->m_memorialDunName);
    uint32_t colour = kMemorialBlack;
    const int width = GetColorCodedTextWidth(header.c_str(), 0, 0, 12, 0);
    TextOutColorCodedAt((w - width) / 2, kMemorialHeaderY, header.c_str(), 0, colour, 0, 12, false);
  }
  DrawStateLines(state);
  FillRect(2, 0, w - 4, 1, kMemorialBorder);
  FillRect(0, 2, 1, h - 4, kMemorialBorder);
  FillRect(w - 1, 2, 1, h - 4, kMemorialBorder);
  FillRect(2, h - 1, w - 4, 1, kMemorialBorder);
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}}) {
    FillRect(x, y, 1, 1, kMemorialBorder);
  }
}

int64_t UIMemorialDunWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgRefresh) {
    Relayout();
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kBtnOk: wndparts::CloseWindowOf(kWindowId); return 0;
    case kCloseButtonId:
      SetShow(0);
      if (Memorial.m_state == MemorialState::kInProgress) ContextInterface()->m_memorialWndFlag = 0;
      return 0;
    case kCmdEnter:
      if (RequestValues.m_isPartyLeader) wndparts::SendToMode(kReqRequest2CF);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
