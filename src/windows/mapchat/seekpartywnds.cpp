#include "windows/mapchat/seekpartywnds.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "context/contextlua.h"
#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/bookingjobs.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/mapchat/bookingparts.h"
#include "windows/mapchat/bookingrequests.h"

REGISTER_WINDOW(UISeekPartyWnd::kWindowId, UISeekPartyWnd);
REGISTER_WINDOW(UIJobListWnd::kWindowId, UIJobListWnd);
REGISTER_WINDOW(UISeekPartyMBWnd::kWindowId, UISeekPartyMBWnd);
REGISTER_WINDOW(UIPartyBookingHelpWnd::kWindowId, UIPartyBookingHelpWnd);

namespace {

constexpr int kBookingBodyTop = 17, kBookingBodyShorter = 38;
constexpr int kBookingBodyChipX = 2, kBookingBodyChipY = 2;
constexpr int kBookingPictureX = 1, kBookingPictureY = 18;
constexpr int kBookingButtonBarStyle = 2;
constexpr int kBookingTimeX = 10, kBookingTimeUp = 20, kBookingFontHeight = 12;
constexpr uint32_t kBookingTimeColour = 0x000000;
constexpr uint32_t kMsPerHour = 3600000, kMsPerMinute = 60000, kMsPerSecond = 1000;
constexpr uint32_t kSecondsPerMinute = 60;
// The default place of a kept record.
constexpr int kBookingDefaultX = 510, kBookingDefaultY = 360;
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

// A record smaller than the window's size or off the screen becomes the default first (at 510, 360
// in that size); the window goes to the record's place, keeping its size.
void PlaceByBookingRect(UIWindow& window, UIRectInfo* record, int width, int height) {
  if (!record) return;
  if (record->width < width || record->height < height || !RecordOnScreen(*record)) {
    PlaceRecord(*record, kBookingDefaultX, kBookingDefaultY, width, height);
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

// The title text of the booking windows, cut with "..." to its width.
// Minimising keeps the height it had, to go back to it.
void ToggleBookingHeight(UIWindow& window, uint8_t& minimized, int32_t& savedHeight, int minimizedHeight) {
  if (minimized) {
    window.Resize(window.GetWidth(), savedHeight);
    minimized = 0;
  } else {
    savedHeight = window.GetHeight();
    window.Resize(window.GetWidth(), minimizedHeight);
    minimized = 1;
  }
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
                BookingLevelTop(level, bookingparts::MaxLevel()));
  return text;
}

std::string UISeekPartyWnd::PictureName() const {
  char name[160];
  std::snprintf(name, sizeof name, "%sbasic_interface\\seekparty\\type_0%d\\seekparty_%s_0%d_%d.bmp", kUIFolder,
                m_pictureType, kBookingPictureNames[m_pictureType], m_pictureType, m_frame);
  return name;
}

void UISeekPartyWnd::OnCreate(int width, int height) {
  m_title = bookingparts::AddTitle(*this, width, TitleText().c_str(), true);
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
  ToggleBookingHeight(*this, m_minimized, m_savedHeight, kMinimizedHeight);
  if (m_cancelButton) m_cancelButton->Move(m_w - kCancelFromRight, m_h - kButtonsUp);
  if (m_rewriteButton) m_rewriteButton->Move(m_w - kRewriteFromRight, m_h - kButtonsUp);
  Invalidate();
}

void UISeekPartyWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  PlaceByBookingRect(*this, record, UISeekPartyWnd::kDefaultWidth, UISeekPartyWnd::kDefaultHeight);
}

void UISeekPartyWnd::SaveLayout() { KeepBookingRect(*this, m_savedRect); }

int64_t UISeekPartyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  UIWindows* manager = InstanceUIWindows();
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
  m_title = bookingparts::AddTitle(*this, width, kJobListTitle, false);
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
  wndparts::CloseWindowOf(kWindowId);
}

void UIJobListWnd::OnDraw() {
  DrawTitleBar(true, nullptr, 0);
  FillRect(0, kBookingBodyTop, m_w, m_h - kBookingBodyShorter, ColorChipRef(kBookingBodyChipX, kBookingBodyChipY));
  DrawButtonBar(kBookingButtonBarStyle, m_w, 1);
}

void UIJobListWnd::TakeSavedRect(UIRectInfo* record) {
  m_savedRect = record;
  PlaceByBookingRect(*this, record, UISeekPartyWnd::kDefaultWidth, UISeekPartyWnd::kDefaultHeight);
}

void UIJobListWnd::SaveLayout() { KeepBookingRect(*this, m_savedRect); }

int64_t UIJobListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        SendUpdate();
        return 0;
      }
      break;
    case kWndMsgSetUp: TakeSavedRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// The registration window.

namespace {

constexpr int kMbDefaultWidth = 360, kMbDefaultHeight = 350;
constexpr int kMbOkFromRight = 93, kMbCancelFromRight = 46;
constexpr int kMbGroupX = 50, kMbGroupY = 68, kMbGroupWidth = 150;
constexpr int kMbRegionX = 50, kMbRegionY = 43, kMbRegionWidth = 100;
constexpr int kMbMapX = 155, kMbMapY = 43, kMbMapWidth = 190;
constexpr int kMbBoxWidth = 110, kMbBoxHeight = 12;
constexpr int kMbBoxX = 54, kMbSecondColumnX = 180, kMbBoxFirstY = 99, kMbBoxStep = 25, kMbBoxesPerColumn = 8;
constexpr int kMbPanelLeft = 50, kMbPanelTop = 95, kMbPanelRight = 310, kMbPanelBottom = 293;
constexpr uint32_t kMbPanelRim = 0x000000, kMbPanelInside = 0xF0F0F0;

}  // namespace

void UISeekPartyMBWnd::OnCreate(int width, int height) {
  m_title = bookingparts::AddTitle(*this, width, GetMsgString(kMsgTitle), true);
  AddCloseButton(nullptr, 0);
  AddMinimizeButton(nullptr, 0);
  bookingparts::AddFieldLabels(*this, width);
  AddBookingButton(this, "btn_ok", kBtnOk, width - kMbOkFromRight, height - UISeekPartyWnd::kButtonsUp);
  AddBookingButton(this, "btn_cancel", kBtnCancel, width - kMbCancelFromRight, height - UISeekPartyWnd::kButtonsUp);
  CreateJobCheckBoxes();
  m_levelEdit = bookingparts::AddLevelEdit(*this);
  m_levelEdit->SetText(GetMsgString(kMsgInitialLevel));
  // Added in this order so that the upper row's lists open over the lower row.
  m_groupChooser = bookingparts::AddChooser(*this, kMbGroupX, kMbGroupY, kMbGroupWidth);
  m_regionChooser = bookingparts::AddChooser(*this, kMbRegionX, kMbRegionY, kMbRegionWidth);
  m_mapChooser = bookingparts::AddChooser(*this, kMbMapX, kMbMapY, kMbMapWidth);
  if (const SeekPartyInfo* store = bookingparts::Store()) {
    for (const std::string& name : store->m_regionNames) m_regionChooser->AddItem(name.c_str(), 0);
  }
  m_regionChooser->SelectIndex(0);
  HandleMessage(m_regionChooser, kWndMsgEntryPicked, 0, 0, 0, 0);
  for (const BookingJobGroup& group : kBookingJobGroups) m_groupChooser->AddItem(GetMsgString(group.nameMessage), 0);
  m_groupChooser->SelectIndex(0);
}

void UISeekPartyMBWnd::CreateJobCheckBoxes() {
  for (size_t g = 0; g < kBookingJobGroups.size(); ++g) {
    const BookingJobGroup& group = kBookingJobGroups[g];
    for (int i = 0; i < group.keyCount; ++i) {
      const int32_t key = group.firstKey + i;
      auto* box = new UICheckBox();
      box->Create(kMbBoxWidth, kMbBoxHeight);
      box->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                                GetMsgString(BookingJobNameMessage(key)));
      const bool first = i < kMbBoxesPerColumn;
      box->Move(first ? kMbBoxX : kMbSecondColumnX, kMbBoxFirstY + kMbBoxStep * (first ? i : i - kMbBoxesPerColumn));
      box->SetCheckQuiet(0);
      box->SetHidden(1);
      box->m_inactive = 1;
      AddChild(box);
      m_jobBoxes[g][key] = box;
    }
  }
  ShowJobGroup(0);
}

UICheckBox* UISeekPartyMBWnd::JobBox(int32_t key) const {
  const int32_t group = BookingJobGroupOf(key);
  if (group < 0) return nullptr;
  const auto& boxes = m_jobBoxes[static_cast<size_t>(group)];
  const auto found = boxes.find(key);
  return found == boxes.end() ? nullptr : found->second;
}

void UISeekPartyMBWnd::ShowJobGroup(int32_t group) {
  if (group == m_shownGroup || group < 0 || group >= kBookingJobGroupCount) return;
  for (auto& boxes : m_jobBoxes) {
    for (auto& entry : boxes) {
      entry.second->SetHidden(1);
      entry.second->m_inactive = 1;
    }
  }
  for (auto& entry : m_jobBoxes[static_cast<size_t>(group)]) {
    entry.second->SetHidden(0);
    entry.second->m_inactive = 0;
  }
  m_shownGroup = group;
  Invalidate();
}

void UISeekPartyMBWnd::FillMaps(int32_t row) {
  m_mapChooser->ResetContent();
  if (const SeekPartyInfo* store = bookingparts::Store()) {
    const auto maps = store->m_regionMaps.find(row + kFirstRegion);
    if (maps != store->m_regionMaps.end()) {
      for (const SeekPartyMap& map : maps->second) m_mapChooser->AddItem(map.name.c_str(), map.colour);
    }
  }
  m_regionRow = row;
  m_mapChooser->SelectIndex(0);
  m_mapRow = 0;
}

void UISeekPartyMBWnd::Refuse(const std::string& text) { wndparts::ShowOkBox(text); }

void UISeekPartyMBWnd::Register() {
  m_lastRequest.jobs.fill(kBookingNoJob);
  int checked = 0;
  for (const auto& boxes : m_jobBoxes) {
    for (const auto& entry : boxes) {
      if (!entry.second->IsChecked()) continue;
      if (checked < kJobSlots) m_lastRequest.jobs[static_cast<size_t>(checked)] = static_cast<int16_t>(entry.first);
      ++checked;
    }
  }
  if (checked == 0) return Refuse(GetMsgString(kMsgNoJob));
  if (checked > kJobSlots) return Refuse(FormatMessageText(GetMsgString(kMsgTooManyJobs), {checked}));
  const std::optional<int32_t> typed = bookingparts::TypedLevel(m_levelEdit);
  if (!typed) return Refuse(GetMsgString(kMsgNotDigits));
  const int32_t level = *typed;
  BookedJobs().m_bookedLevel = level;
  const int32_t maxLevel = bookingparts::MaxLevel();
  if (level < 1 || level > maxLevel) return Refuse(FormatMessageText(GetMsgString(kMsgLevelRange), {maxLevel}));
  m_lastRequest.level = static_cast<int16_t>(level);
  m_lastRequest.place = BookingPlaceId(m_regionRow + kFirstRegion, m_mapRow);
  UIWindows* manager = InstanceUIWindows();
  // With the own booking open, asking closes it and sends nothing: one booking at a time.
  const bool bookingOpen = manager && manager->FindWindowById(kWindowIdSeekParty);
  if (manager) manager->CloseWindowById(kWindowIdSeekParty);
  if (bookingOpen) return;
  bookingrequests::SendRegister(m_lastRequest.level, m_lastRequest.place, m_lastRequest.jobs);
}

void UISeekPartyMBWnd::ToggleMinimized() {
  ToggleBookingHeight(*this, m_minimized, m_savedHeight, kMinimizedHeight);
  Invalidate();
}

void UISeekPartyMBWnd::OnDraw() {
  DrawTitleBar(true, nullptr, 0);
  if (m_minimized) return;
  FillRect(0, kBookingBodyTop, m_w, m_h - kBookingBodyShorter, ColorChipRef(kBookingBodyChipX, kBookingBodyChipY));
  FillRect(kMbPanelLeft, kMbPanelTop, kMbPanelRight - kMbPanelLeft, kMbPanelBottom - kMbPanelTop, kMbPanelRim);
  FillRect(kMbPanelLeft + 1, kMbPanelTop + 1, kMbPanelRight - kMbPanelLeft - 2, kMbPanelBottom - kMbPanelTop - 2,
           kMbPanelInside);
  DrawButtonBar(kBookingButtonBarStyle, m_w, 1);
}

void UISeekPartyMBWnd::SaveLayout() { KeepBookingRect(*this, m_savedRect); }

int64_t UISeekPartyMBWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        Register();
        return 0;
      }
      if (a1 == kBtnCancel || a1 == kCloseButtonId) {
        if (UIWindows* manager = InstanceUIWindows()) {
          manager->CloseWindowById(kWindowId);
          manager->CloseWindowById(kWindowIdJobList);
        }
        return 0;
      }
      if (a1 == kMinimizeButtonId) {
        ToggleMinimized();
        return 0;
      }
      break;
    case kWndMsgSetUp:
      m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
      PlaceByBookingRect(*this, m_savedRect, kMbDefaultWidth, kMbDefaultHeight);
      return 0;
    case kWndMsgEntryPicked:
      if (sender && sender == m_regionChooser) FillMaps(static_cast<int32_t>(a1));
      else if (sender && sender == m_mapChooser) m_mapRow = static_cast<int32_t>(a1);
      else if (sender && sender == m_groupChooser) ShowJobGroup(static_cast<int32_t>(a1));
      else break;
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// The help window.

void UIPartyBookingHelpWnd::OnCreate(int width, int height) {
  AddBaseButton();
  AddCloseButton(nullptr, 0);
  m_viewer = new UITextViewer();
  m_viewer->Init(kViewerX, kViewerY, width - kViewerNarrower, height - kViewerShorter, 0);
  AddChild(m_viewer);
  constexpr int32_t kAnyPage = -1;
  const char* text = nullptr;
  if (!CallLuaFunction(ContextLuaBridge(), "GetPartyBookingHelp", "d>s", kAnyPage, &text) || !text || !*text) return;
  CLanguage* language = CurrentLanguage();
  const std::string shown = std::string(language ? language->GetFontPrefix(true) : "") + text;
  m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(shown.c_str()), 0, 1, 1);
}

void UIPartyBookingHelpWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(kMsgTitle), 0);
  DrawBackground(kBookingBodyTop, 0, nullptr);
}

int64_t UIPartyBookingHelpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

namespace {

// The booking's one flag: set whenever the window is asked for, cleared as it closes.
void MarkBookingShown(UIWindows&, int, UIWindow&) {
  if (PartyState* party = ContextParty()) party->m_partyBookingFlag = 1;
}

bool CloseBooking(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (PartyState* party = ContextParty()) party->m_partyBookingFlag = 0;
  return result;
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdSeekParty, MarkBookingShown);
WINDOW_CLOSE_STEP(kWindowIdSeekParty, CloseBooking);

namespace {

// The recruitment window toggles, but neither opens nor closes beside an open booking window.
UIWindow* OpenRecruitment(UIWindows& mgr, int id) {
  const bool booking = mgr.GetKeptWindow(kWindowIdSeekParty) != nullptr;
  if (mgr.GetKeptWindow(id)) {
    if (!booking) mgr.CloseWindowById(id);
    return nullptr;
  }
  return booking ? nullptr : mgr.CreateWindowByRow(id);
}

// The job list opens only while neither the recruitment window nor the booking list is open.
UIWindow* OpenJobList(UIWindows& mgr, int id) {
  if (mgr.GetKeptWindow(kWindowIdSeekPartyMB) || mgr.GetKeptWindow(kWindowIdSeekPartyList)) return nullptr;
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdSeekPartyMB, OpenRecruitment);
WINDOW_OPEN_RULE(kWindowIdJobList, OpenJobList);
