#include "windows/replay/uireplayreccontrolwnd.h"

#include <cstdio>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/replay/uireplaywnds.h"

namespace {

// A bar made while the replay manager records starts in the recording state.
int32_t FirstRecState() {
  const int mode = InstanceCReplayMgr()->Mode();
  const bool recording = mode == CReplayMgr::kRecording || mode == CReplayMgr::kRecordingMapChange;
  return recording ? UIReplayRECControlWnd::kRecording : UIReplayRECControlWnd::kIdle;
}

using Rec = UIReplayRECControlWnd;

constexpr int kMsgOptionsTitle = 1971;
constexpr int kMsgTypeFileName = 1972;
constexpr int kMsgSaveDataPanel = 1973;
constexpr int kMsgRecOptionPanel = 1974;
constexpr int kMsgNotAName = 2812;
constexpr int kRecNameMaxLength = 80;
constexpr int kRecHiddenX = replaywnd::kHidden;
// The place a missing or off-screen position record is given.
constexpr int kRecDefaultX = 259;
constexpr int kRecDefaultY = 230;
// Sent to the recording bar by its owners and ignored here.
constexpr int kRecMsgIgnored = 234;

struct RecButtonRow {
  int32_t id;
  const char* picture;
  int toolTip;
};
constexpr RecButtonRow kRecButtons[] = {
    {Rec::kCmdStart, "btn_start_", 1977},         {Rec::kCmdStop, "btn_stop_", 1978},
    {Rec::kCmdFileNameStart, "btn_start_", 1979}, {Rec::kCmdOpenOptions, "btn_save_", 1980},
    {Rec::kCmdCloseOptions, "btn_setup_", 1981},  {Rec::kCmdEnd, "btn_close_", 1982},
};

constexpr const char* kRecOptionCaptions[Rec::kOptionCount] = {"Basicinfo", "Equip",    "Item",     "Skill",  "Guild",
                                                               "Party",     "Chatting", "Shortcut", "Status", "ALL"};
// The places of the option boxes in the options state; Guild and Status stay hidden.
struct RecBoxPlace {
  int option, x, y;
};
constexpr RecBoxPlace kRecOptionPlaces[] = {
    {Rec::kBasicinfo, 17, 63}, {Rec::kEquip, 17, 81},  {Rec::kItem, 17, 99},      {Rec::kSkill, 17, 117},
    {Rec::kAll, 104, 63},      {Rec::kParty, 104, 81}, {Rec::kChatting, 104, 99}, {Rec::kShortcut, 104, 117},
};

std::string RecPicture(const char* name) { return std::string(kUIFolder) + "replay_interface\\" + name; }

UICheckBox* AddRecCheckBox(UIWindow* parent, const char* caption, int width, bool checked) {
  auto* box = new UICheckBox();
  box->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                            caption);
  box->Create(width, 12);
  box->Move(kRecHiddenX, kRecHiddenX);
  box->SetCheckQuiet(checked ? 1 : 0);
  parent->AddChild(box);
  return box;
}

void HideRecChild(UIWindow* w) {
  if (w) w->Move(kRecHiddenX, kRecHiddenX);
}

}  // namespace

REGISTER_WINDOW_WITH(UIReplayRECControlWnd::kWindowId, UIReplayRECControlWnd, UIReplayRECControlWnd(FirstRecState()));

std::string UIReplayRECControlWnd::TimeTextOf(uint32_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%03u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

UIBitmapButton* UIReplayRECControlWnd::Button(int32_t id) const {
  if (id < kCmdStart || id > kCmdEnd) return nullptr;
  return m_buttons[static_cast<size_t>(id - kCmdStart)];
}

void UIReplayRECControlWnd::OnCreate(int, int) {
  plat::LogTrace("replay: recording bar opened");
  for (const RecButtonRow& row : kRecButtons) {
    auto* button = new UIBitmapButton();
    replaywnd::SetReplayBitmaps(*button, row.picture);
    button->SetId(row.id);
    button->SetToolTip(GetMsgString(row.toolTip));
    button->Move(kRecHiddenX, kRecHiddenX);
    AddChild(button);
    m_buttons[static_cast<size_t>(row.id - kCmdStart)] = button;
  }
  for (int i = 0; i < kIndicators; ++i) {
    auto* picture = new UIStaticBitmap();
    picture->SetBitmap(RecPicture(("replay_recrun_" + std::to_string(i + 1) + ".bmp").c_str()).c_str());
    picture->Create(picture->GetWidth(), picture->GetHeight());
    picture->Move(kRecHiddenX, kRecHiddenX);
    AddChild(picture);
    m_indicators[static_cast<size_t>(i)] = picture;
  }
  m_timeText = wndparts::AddText(this, kRecHiddenX, kRecHiddenX, 50, 12, "000:00:00");
  m_timeText->SetTextColor(255, 255, 255);
  m_optionsTitle = wndparts::AddText(this, kRecHiddenX, kRecHiddenX, 80, 12, GetMsgString(kMsgOptionsTitle));
  m_optionsTitle->SetTextColor(255, 255, 255);
  const ReplayHeaderFields& header = InstanceCReplayMgr()->Header();
  for (int i = 0; i < kOptionCount; ++i) {
    m_options[static_cast<size_t>(i)] = header.options[i] ? 1 : 0;
    m_optionBoxes[static_cast<size_t>(i)] = AddRecCheckBox(this, kRecOptionCaptions[i], 70, header.options[i] != 0);
  }
  const CReplayFileMgr* files = InstanceCReplayFileMgr();
  m_nameFlags = {static_cast<uint8_t>(files->m_useTypedName), static_cast<uint8_t>(files->m_checkRepeatedName)};
  m_nameBoxes[0] = AddRecCheckBox(this, "User Defined File Name", 150, files->m_useTypedName);
  m_nameBoxes[1] = AddRecCheckBox(this, "Repeated File Check", 150, files->m_checkRepeatedName);
  m_nameEdit = new UIEditCtrl4();
  m_nameEdit->Create(151, 18);
  m_nameEdit->m_maxLength = kRecNameMaxLength;
  m_nameEdit->SetBackColor(232, 232, 232);
  m_nameEdit->SetHintText(GetMsgString(kMsgTypeFileName));
  m_nameEdit->SetHintFlag(1);
  m_nameEdit->Move(kRecHiddenX, kRecHiddenX);
  AddChild(m_nameEdit);
  Layout();
}

void UIReplayRECControlWnd::OnDraw() {
  FillRect(0, 0, m_w, kBarHeight, 0xF5B899);
  DrawRectFrame(0, 0, m_w, kBarHeight, 0x945A63);
  DrawRectFrame(1, 1, m_w - 2, kBarHeight - 2, 0xF7C6AD);
  DrawRectFrame(2, 2, m_w - 4, kBarHeight - 4, 0xFFFFFF);
  DrawRectFrame(3, 3, m_w - 6, kBarHeight - 6, 0xAD7B84);
  if (m_state != kOptions) return;
  FillRect(0, kBarHeight, m_w, m_h - kBarHeight, 0xDEDEDE);
  FillRect(4, 38, m_w - 8, 95, 0xFFFFFF);
  FillRect(4, 138, m_w - 8, 57, 0xFFFFFF);
  TextOut(10, 42, GetMsgString(kMsgSaveDataPanel), 0, 0, 12, 0, 0);
  TextOut(10, 142, GetMsgString(kMsgRecOptionPanel), 0, 0, 12, 0, 0);
}

void UIReplayRECControlWnd::SaveLayout() { SaveWindowRect(m_record, *this); }

void UIReplayRECControlWnd::HideChildren() {
  for (UIBitmapButton* b : m_buttons) HideRecChild(b);
  for (UIStaticBitmap* p : m_indicators) HideRecChild(p);
  HideRecChild(m_timeText);
  HideRecChild(m_optionsTitle);
  for (UICheckBox* box : m_optionBoxes) HideRecChild(box);
  for (UICheckBox* box : m_nameBoxes) HideRecChild(box);
  HideRecChild(m_nameEdit);
}

void UIReplayRECControlWnd::Layout() {
  Resize(kWidth, kBarHeight);
  HideChildren();
  const auto place = [](UIWindow* w, int x, int y) {
    if (w) w->Move(x, y);
  };
  switch (m_state) {
    case kIdle:
    case kRecording: {
      const bool recording = m_state == kRecording;
      if (recording) m_lastTimeUpdate = timeGetTime();
      place(Button(recording ? kCmdStop : kCmdStart), 110, 5);
      place(Button(kCmdOpenOptions), 136, 5);
      place(Button(kCmdEnd), 162, 5);
      Button(kCmdOpenOptions)->m_disabled = recording ? 1 : 0;
      Button(kCmdEnd)->m_disabled = recording ? 1 : 0;
      place(m_timeText, 32, 12);
      place(m_indicators[0], 6, 5);
      break;
    }
    case kOptions:
      Resize(kWidth, kOptionsHeight);
      place(m_indicators[4], 6, 5);
      place(Button(kCmdCloseOptions), 162, 5);
      place(m_optionsTitle, 42, 12);
      for (const RecBoxPlace& p : kRecOptionPlaces) place(m_optionBoxes[static_cast<size_t>(p.option)], p.x, p.y);
      place(m_nameBoxes[0], 17, 160);
      place(m_nameBoxes[1], 17, 178);
      break;
    case kFileName:
      place(Button(kCmdFileNameStart), 162, 5);
      place(m_nameEdit, 7, 8);
      InstanceUIWindows()->SetFocus(m_nameEdit);
      break;
    default: break;
  }
  HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
}

int UIReplayRECControlWnd::ShownIndicator() const {
  for (int i = 0; i < kIndicators; ++i) {
    if (m_indicators[static_cast<size_t>(i)]->GetX() != kRecHiddenX) return i + 1;
  }
  return 0;
}

void UIReplayRECControlWnd::SetOption(int option, int32_t value) {
  m_options[static_cast<size_t>(option)] = value ? 1 : 0;
  m_optionBoxes[static_cast<size_t>(option)]->SetCheckQuiet(value ? 1 : 0);
}

void UIReplayRECControlWnd::OnOptionChanged(UIWindow* sender, int32_t value) {
  CReplayFileMgr* files = InstanceCReplayFileMgr();
  if (sender == m_nameBoxes[0]) {
    files->m_useTypedName = value != 0;
    m_nameFlags[0] = value ? 1 : 0;
    return;
  }
  if (sender == m_nameBoxes[1]) {
    files->m_checkRepeatedName = value != 0;
    m_nameFlags[1] = value ? 1 : 0;
    return;
  }
  int option = -1;
  for (int i = 0; i < kOptionCount; ++i) {
    if (sender == m_optionBoxes[static_cast<size_t>(i)]) option = i;
  }
  if (option < 0) return;
  if (option == kAll) {
    if (value) {
      for (int i = 0; i < kAll; ++i) SetOption(i, 1);
    }
  } else if (option == kBasicinfo) {
    if (!value) {
      for (int i = kEquip; i <= kAll; ++i) SetOption(i, 0);
    }
  } else if (value && !m_options[kBasicinfo]) {
    SetOption(kBasicinfo, 1);
  } else if (!value && m_options[kAll]) {
    SetOption(kAll, 0);
  }
  m_options[static_cast<size_t>(option)] = value ? 1 : 0;
  InstanceCReplayMgr()->SetOptionBlock(m_options.data(), kOptionCount);
}

void UIReplayRECControlWnd::StartWithTypedName() {
  const std::string name = m_nameEdit->GetText();
  if (name.empty()) {
    wndparts::ShowOkBox(GetMsgString(kMsgTypeFileName));
    return;
  }
  if (name.find("<ITEML>") != std::string::npos || name.find("</ITEML>") != std::string::npos) {
    wndparts::ShowOkBox(GetMsgString(kMsgNotAName));
    return;
  }
  // The file manager cleans the name into one plain file name inside the replay folder.
  InstanceCReplayFileMgr()->SetFileName(name.c_str());
  InstanceUIWindows()->SetFocus(nullptr);
  m_nameEdit->SetText("");
  wndparts::SendToMode(kReqReplayRecordStart);
  if (InstanceCReplayMgr()->Mode() == CReplayMgr::kIdle) return;
  m_state = kRecording;
  Layout();
}

void UIReplayRECControlWnd::UpdateRecordingTime() {
  const uint32_t now = timeGetTime();
  for (int i = 0; i < kIndicators - 1; ++i) HideRecChild(m_indicators[static_cast<size_t>(i)]);
  m_indicators[static_cast<size_t>(now % 1000 / kIndicatorStepMs)]->Move(6, 5);
  if (now - m_lastTimeUpdate < kTimeTextStepMs) return;
  const uint32_t seconds = (now - InstanceCReplayMgr()->GetStartTime()) / 1000;
  m_timeText->SetText(TimeTextOf(seconds).c_str(), 0);
  const uint32_t hours = seconds / 3600;
  if (seconds % 3600 == 0 && hours == 100) m_timeText->Move(124, 47);
  if (seconds % 3600 == 0 && hours == 1000) m_timeText->Move(116, 47);
  Invalidate();
  m_lastTimeUpdate = now;
}

void UIReplayRECControlWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  UIWindows* manager = InstanceUIWindows();
  const bool onScreen = record->x >= 0 && record->y >= 0 &&
                        static_cast<int64_t>(record->x) + record->width <= manager->ScreenWidth() &&
                        static_cast<int64_t>(record->y) + record->height <= manager->ScreenHeight();
  if (record->width <= 0 || record->height <= 0 || !onScreen) {
    record->x = kRecDefaultX;
    record->y = kRecDefaultY;
    record->width = kWidth;
    record->height = kBarHeight;
  }
  Move(record->x, record->y);
}

int64_t UIReplayRECControlWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCmdStart:
          if (m_nameFlags[0]) {
            m_state = kFileName;
          } else {
            m_state = kRecording;
            wndparts::SendToMode(kReqReplayRecordStart);
          }
          Layout();
          return 0;
        case kCmdStop:
          m_state = kIdle;
          Layout();
          wndparts::SendToMode(kReqReplayRecordStop);
          return 0;
        case kCmdFileNameStart: StartWithTypedName(); return 0;
        case kCmdOpenOptions:
          m_state = kOptions;
          Layout();
          return 0;
        case kCmdCloseOptions:
          m_state = kIdle;
          Layout();
          return 0;
        case kCmdEnd:
          m_state = kIdle;
          InstanceUIWindows()->CloseWindowById(kWindowId);
          return 0;
        case UICheckBox::kWindowId: OnOptionChanged(sender, static_cast<int32_t>(a2)); return 0;
        default: break;
      }
      break;
    case kWndMsgSetUp: TakeRecord(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRefresh: Invalidate(); return 0;
    case kWndMsgRecordingEnds: {
      CReplayMgr* replay = InstanceCReplayMgr();
      replay->m_recordWndX = m_x;
      replay->m_recordWndY = m_y;
      return 0;
    }
    case kWndMsgRecordingTick: UpdateRecordingTime(); return 0;
    case kWndMsgRestoreState:
    case kRecMsgIgnored: return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
