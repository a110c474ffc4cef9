#include "windows/mapchat/seekpartywnds.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "context/externalsettings.h"
#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/bookingjobs.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/mapchat/bookingrequests.h"

REGISTER_WINDOW(UISeekPartyWnd::kWindowId, UISeekPartyWnd);
REGISTER_WINDOW(UIJobListWnd::kWindowId, UIJobListWnd);

namespace {

constexpr int kBookingTitleX = 16, kBookingTitleY = 2, kBookingTitleNarrower = 32, kBookingTitleHeight = 15;
constexpr int kBookingBodyTop = 17, kBookingBodyShorter = 38;
constexpr int kBookingBodyChipX = 2, kBookingBodyChipY = 2;
constexpr int kBookingPictureX = 1, kBookingPictureY = 18;
constexpr int kBookingButtonBarStyle = 2;
constexpr int kBookingTimeX = 10, kBookingTimeUp = 20, kBookingFontHeight = 12;
constexpr uint32_t kBookingTimeColour = 0x000000;
constexpr uint32_t kMsPerHour = 3600000, kMsPerMinute = 60000, kMsPerSecond = 1000;
constexpr uint32_t kSecondsPerMinute = 60;
// The default place and the smallest size of a kept record.
constexpr UIRectInfo kBookingDefaultRect = {510, 360, UISeekPartyWnd::kDefaultWidth, UISeekPartyWnd::kDefaultHeight};
// The last frame of each picture type and the type's name in the picture's file name.
constexpr int32_t kBookingLastFrames[UISeekPartyWnd::kPictureTypes] = {5, 5, 17, 11, 11};
constexpr const char* kBookingPictureNames[UISeekPartyWnd::kPictureTypes] = {
    "bibibic", "bibibic", "\xB4\xDE\xB1\xE2\xB8\xB0", "\xB4\xDE\xB1\xE2\xB8\xB0", "boya"};

constexpr const char* kJobListTitle = "Job List";

std::string BookingBasicName(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

std::string BookingButtonName(const char* name, const char* suffix) {
  return std::string(kUIFolder) + name + suffix + ".bmp";
}

UIBitmapButton* AddBookingButton(UIWindow* parent, const char* name, int32_t id, int x, int y) {
  return wndparts::AddButton(parent, new UIBitmapButton(), id, x, y, BookingButtonName(name, ""),
                             BookingButtonName(name, "_a"), BookingButtonName(name, "_b"));
}

// A record smaller than the window or off the screen becomes the default first; the window goes
// to the record's place, keeping its size.
void PlaceBySmallBookingRect(UIWindow& window, UIRectInfo* record) {
  if (!record) return;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  const int screenWidth = manager ? manager->ScreenWidth() : 0, screenHeight = manager ? manager->ScreenHeight() : 0;
  const bool valid = record->width >= UISeekPartyWnd::kDefaultWidth &&
                     record->height >= UISeekPartyWnd::kDefaultHeight && record->x >= 0 && record->y >= 0 &&
                     record->x + record->width <= screenWidth && record->y + record->height <= screenHeight;
  if (!valid) {
    record->x = kBookingDefaultRect.x;
    record->y = kBookingDefaultRect.y;
    record->width = kBookingDefaultRect.width;
    record->height = kBookingDefaultRect.height;
  }
  window.Move(record->x, record->y);
}

void KeepBookingRect(const UIWindow& window, UIRectInfo* record) {
  if (!record) return;
  record->x = window.GetX();
  record->y = window.GetY();
  record->width = window.GetWidth();
  record->height = window.GetHeight();
}

int32_t BookingMaxLevel() {
  const ExternalSettings* settings = ContextExternalSettings();
  return settings ? settings->BaseLevel3rd : 0;
}

}  // namespace

UISeekPartyWnd::UISeekPartyWnd() {
  const PartyState* party = ContextParty();
  // An unsigned difference: a tick count that wrapped since the registration still counts up.
  m_elapsedMs = timeGetTime() - (party ? party->m_seekPartyInfo.m_registeredAt : 0u);
}

std::string UISeekPartyWnd::ElapsedText(uint32_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", ms / kMsPerHour, ms / kMsPerMinute % kSecondsPerMinute,
                ms / kMsPerSecond % kSecondsPerMinute);
  return text;
}

int32_t UISeekPartyWnd::LastFrame(int32_t type) {
  return type >= 0 && type < kPictureTypes ? kBookingLastFrames[type] : 0;
}

std::string UISeekPartyWnd::TitleText() {
  const int32_t level = BookedJobs().m_bookedLevel;
  const char* message = GetMsgString(kMsgTitle);
  char text[128];
  std::snprintf(text, sizeof text, "%s - %d~%d", message ? message : "", level,
                BookingLevelTop(level, BookingMaxLevel()));
  return text;
}

std::string UISeekPartyWnd::PictureName() const {
  char name[160];
  std::snprintf(name, sizeof name, "%sbasic_interface\\seekparty\\type_0%d\\seekparty_%s_0%d_%d.bmp", kUIFolder,
                m_pictureType, kBookingPictureNames[m_pictureType], m_pictureType, m_frame);
  return name;
}

void UISeekPartyWnd::OnCreate(int width, int height) {
  m_title = new UIStaticText();
  m_title->Create(width - kBookingTitleNarrower, kBookingTitleHeight);
  m_title->Move(kBookingTitleX, kBookingTitleY);
  m_title->m_shadow = 1;
  AddChild(m_title);
  m_title->SetTextEllipsis(TitleText().c_str());
  AddCloseButton(nullptr, 0);
  AddMinimizeButton(nullptr, 0);
  m_cancelButton = AddBookingButton(this, "btn_cancel", kCloseButtonId, width - kCancelFromRight, height - kButtonsUp);
  m_rewriteButton = AddBookingButton(this, "btn_rewrite", kCmdRewrite, width - kRewriteFromRight, height - kButtonsUp);
  m_pictureType = Rand() % kPictureTypes;
  m_frameInterval = kFrameIntervalMs;
}

void UISeekPartyWnd::OnProcess() {
  const uint32_t now = timeGetTime();
  m_lastStepLength = now - m_lastStepTick;
  if (m_lastStepLength <= m_frameInterval) return;
  m_frame = m_frame >= LastFrame(m_pictureType) ? 0 : m_frame + 1;
  // The clock shows whole steps: one interval each, however late the step came.
  m_elapsedMs += m_frameInterval;
  m_lastStepTick = now;
  Invalidate();
}

void UISeekPartyWnd::OnDraw() {
  DrawTitleBar(true, nullptr, 0);
  FillRect(0, kBookingBodyTop, m_w, m_h - kBookingBodyShorter, ColorChipRef(kBookingBodyChipX, kBookingBodyChipY));
  if (!m_minimized) {
    const std::string picture = PictureName();
    CResourceCache* cache = InstanceCResourceCache();
    if (cache && cache->IsResExist(picture)) {
      if (CBitmapRes* bitmap = LoadUIBitmap(picture)) DrawBitmap(kBookingPictureX, kBookingPictureY, bitmap, true);
    }
  }
  DrawButtonBar(kBookingButtonBarStyle, m_w, 1);
  const std::string elapsed = ElapsedText(m_elapsedMs);
  TextOut(kBookingTimeX, m_h - kBookingTimeUp, elapsed.c_str(), static_cast<int>(elapsed.size()), 0, kBookingFontHeight,
          kBookingTimeColour, 0);
}

void UISeekPartyWnd::ToggleMinimized() {
  if (m_minimized) {
    Resize(m_w, m_savedHeight);
    m_minimized = 0;
  } else {
    m_savedHeight = m_h;
    Resize(m_w, kMinimizedHeight);
    m_minimized = 1;
  }
  if (m_cancelButton) m_cancelButton->Move(m_w - kCancelFromRight, m_h - kButtonsUp);
  if (m_rewriteButton) m_rewriteButton->Move(m_w - kRewriteFromRight, m_h - kButtonsUp);
  Invalidate();
}

void UISeekPartyWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  PlaceBySmallBookingRect(*this, record);
}

void UISeekPartyWnd::SaveLayout() { KeepBookingRect(*this, m_savedRect); }

int64_t UISeekPartyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) {
        // The window stays until the server's answer closes it.
        bookingrequests::SendDelete();
        if (manager) manager->CloseWindowById(kWindowIdJobList);
        return 0;
      }
      if (a1 == kMinimizeButtonId) {
        ToggleMinimized();
        return 0;
      }
      if (a1 == kCmdRewrite) {
        if (!manager) return 0;
        // Asked while open, the factory refuses a second one: the open one is refilled.
        manager->CreateWindowById(kWindowIdJobList);
        if (auto* jobs = dynamic_cast<UIJobListWnd*>(manager->GetOpenWindow(kWindowIdJobList)))
          jobs->FillFromBookedJobs();
        return 0;
      }
      break;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// The job update window.

void UIJobListWnd::OnCreate(int width, int height) {
  m_title = new UIStaticText();
  m_title->Create(width - kBookingTitleNarrower, kBookingTitleHeight);
  m_title->Move(kBookingTitleX, kBookingTitleY);
  AddChild(m_title);
  m_title->SetTextEllipsis(kJobListTitle);
  AddCloseButton("", 0);
  m_okButton = AddBookingButton(this, "btn_ok", kBtnOk, width - UISeekPartyWnd::kRewriteFromRight,
                                height - UISeekPartyWnd::kButtonsUp);
  m_boxes.fill(nullptr);
}

void UIJobListWnd::FillFromBookedJobs() {
  for (UICheckBox*& box : m_boxes) {
    if (box) RemoveChild(box, true);
    box = nullptr;
  }
  size_t n = 0;
  for (const auto& [key, checked] : BookedJobs().m_bookedJobs) {
    if (n >= m_boxes.size()) break;
    auto* box = new UICheckBox();
    box->Create(kBoxWidth, kBoxHeight);
    box->SetBitmapsAndCaption(BookingBasicName("grp_online.bmp"), BookingBasicName("grp_offline.bmp"),
                              GetMsgString(BookingJobNameMessage(key)));
    box->Move(kBoxX, kBoxFirstY + kBoxStep * static_cast<int>(n));
    box->SetCheckQuiet(checked ? 1 : 0);
    AddChild(box);
    m_boxes[n++] = box;
  }
  Invalidate();
}

void UIJobListWnd::SendUpdate() {
  std::map<int32_t, uint8_t>& booked = BookedJobs().m_bookedJobs;
  bool any = false;
  size_t n = 0;
  for (auto& entry : booked) {
    const UICheckBox* box = n < m_boxes.size() ? m_boxes[n] : nullptr;
    entry.second = box && box->IsChecked() ? 1 : 0;
    any = any || entry.second != 0;
    ++n;
  }
  if (!any) {
    wndparts::ShowOkBox(GetMsgString(kMsgNoneChecked));
    return;
  }
  bookingrequests::SendUpdateJobs(booked);
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->CloseWindowById(kWindowId);
}

void UIJobListWnd::OnDraw() {
  DrawTitleBar(true, nullptr, 0);
  FillRect(0, kBookingBodyTop, m_w, m_h - kBookingBodyShorter, ColorChipRef(kBookingBodyChipX, kBookingBodyChipY));
  DrawButtonBar(kBookingButtonBarStyle, m_w, 1);
}

void UIJobListWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  PlaceBySmallBookingRect(*this, record);
}

void UIJobListWnd::SaveLayout() { KeepBookingRect(*this, m_savedRect); }

int64_t UIJobListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        SendUpdate();
        return 0;
      }
      if (a1 == kCloseButtonId) {
        if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->CloseWindowById(kWindowId);
        return 0;
      }
      break;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

namespace {

// The booking's one flag: set whenever the window is asked for, cleared as it closes.
void MarkBookingShown(UIWindowMgr&, int, UIWindow&) {
  if (PartyState* party = ContextParty()) party->m_partyBookingFlag = 1;
}

bool CloseBooking(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (PartyState* party = ContextParty()) party->m_partyBookingFlag = 0;
  return result;
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdSeekParty, MarkBookingShown);
WINDOW_CLOSE_STEP(kWindowIdSeekParty, CloseBooking);
