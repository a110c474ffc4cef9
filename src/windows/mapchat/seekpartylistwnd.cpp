// The recruitment list window's children, its choosers, the search and its messages.
#include "windows/mapchat/seekpartylistwnd.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/bookingjobs.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/bookingparts.h"
#include "windows/mapchat/bookingrequests.h"

REGISTER_WINDOW(UISeekPartyListWnd::kWindowId, UISeekPartyListWnd);

namespace {

constexpr int kSeekListFooterMessage = 1834, kSeekListFooterX = 100, kSeekListFooterUp = 20;
constexpr int kSeekListFooterNarrower = 10, kSeekListFooterHeight = 30;
constexpr struct {
  int message;
  int x;
} kSeekListHeaders[] = {{1697, 33}, {407, 106}, {408, 220}, {1698, 365}};
constexpr int kSeekListHeaderY = 104, kSeekListHeaderWidth = 50, kSeekListHeaderHeight = 20;
constexpr int kSeekListScrollX = 515, kSeekListScrollLength = 200;
// The choosers: group and region on the left, job and map on the right, places above jobs.
constexpr int kSeekListLeftX = 50, kSeekListLeftWidth = 150, kSeekListRightX = 220, kSeekListRightWidth = 200;
constexpr int kSeekListUpperY = 43, kSeekListLowerY = 68;
constexpr int kSeekListAlarmX = 430, kSeekListAlarmY = 43, kSeekListAlarmWidth = 100, kSeekListAlarmHeight = 12;
constexpr int kSeekListMsgAlarm = 1694;
constexpr int kSeekListOkFromRight = 45, kSeekListButtonsUp = 24;
constexpr int kSeekListFindX = 480, kSeekListFindY = 37;
constexpr int kSeekListChatX = 70;
constexpr int kSeekListHelpFromRight = 110;
constexpr int kSeekListRegisterX = 10, kSeekListRegisterUp = 22;
constexpr int kSeekListMsgRegister = 1763, kSeekListMsgRegisterTip = 1764;
constexpr uint32_t kSeekListRegisterColour = 0x000000, kSeekListRegisterHover = 0xEFB700;
constexpr int kSeekListFontHeight = 12;
constexpr int kSeekListHighestPlaceRow = 0xFF;

UIStaticText* AddSeekListText(UIWindow& parent, int x, int y, int width, int height, const char* text) {
  auto* label = new UIStaticText();
  label->Create(width, height);
  label->Move(x, y);
  parent.AddChild(label);
  label->SetText(text ? text : "", 0);
  return label;
}

}  // namespace

void UISeekPartyListWnd::OnCreate(int width, int height) {
  AddTexts(width, height);
  AddControls(width, height);
  m_firstRow = 0;
  m_selected = -1;
  m_rowsPerStep = 1;
  m_scrollable = false;
  LoadPlaces();
  FillJobGroups();
  UpdateScroll();
}

void UISeekPartyListWnd::AddTexts(int width, int height) {
  m_title = bookingparts::AddTitle(*this, width, GetMsgString(kMsgTitle), true);
  AddCloseButton(nullptr, 0);
  AddMinimizeButton(nullptr, 0);
  bookingparts::AddFieldLabels(*this, width);
  m_levelEdit = bookingparts::AddLevelEdit(*this);
  AddSeekListText(*this, kSeekListFooterX, height - kSeekListFooterUp, width - kSeekListFooterNarrower,
                  kSeekListFooterHeight, GetMsgString(kSeekListFooterMessage));
  for (const auto& header : kSeekListHeaders) {
    AddSeekListText(*this, header.x, kSeekListHeaderY, kSeekListHeaderWidth, kSeekListHeaderHeight,
                    GetMsgString(header.message));
  }
}

void UISeekPartyListWnd::AddControls(int width, int height) {
  m_scroll = wndparts::AddVerticalBar(this, kSeekListScrollX, kRowsTop, kSeekListScrollLength);
  // Added in this order so that the upper row's lists open over the lower row.
  m_groupChooser = bookingparts::AddChooser(*this, kSeekListLeftX, kSeekListLowerY, kSeekListLeftWidth);
  m_jobChooser = bookingparts::AddChooser(*this, kSeekListRightX, kSeekListLowerY, kSeekListRightWidth);
  m_regionChooser = bookingparts::AddChooser(*this, kSeekListLeftX, kSeekListUpperY, kSeekListLeftWidth);
  m_mapChooser = bookingparts::AddChooser(*this, kSeekListRightX, kSeekListUpperY, kSeekListRightWidth);
  m_alarmBox = new UICheckBox();
  m_alarmBox->Create(kSeekListAlarmWidth, kSeekListAlarmHeight);
  m_alarmBox->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                                   GetMsgString(kSeekListMsgAlarm));
  m_alarmBox->Move(kSeekListAlarmX, kSeekListAlarmY);
  const SeekPartyInfo* store = bookingparts::Store();
  m_alarmBox->SetCheckQuiet(store && store->m_alarmEnabled ? 1 : 0);
  AddChild(m_alarmBox);
  dialogparts::AddDialogButton(*this, kCloseButtonId, width - kSeekListOkFromRight, height - kSeekListButtonsUp,
                               "btn_ok");
  dialogparts::AddDialogButton(*this, kCmdFind, kSeekListFindX, kSeekListFindY, "btn_find");
  const std::string chat = std::string(kUIFolder) + "basic_interface\\direct_chat.bmp";
  wndparts::AddButton(this, new UIBitmapButton(), kCmdChat, kSeekListChatX, height - kSeekListButtonsUp, chat, chat,
                      chat);
  m_registerButton = new UITextButton();
  m_registerButton->SetText(GetMsgString(kSeekListMsgRegister), kSeekListRegisterColour, 0, kSeekListFontHeight, 0, 0);
  m_registerButton->SetColors(kSeekListRegisterColour, kSeekListRegisterHover);
  m_registerButton->SetToolTip(GetMsgString(kSeekListMsgRegisterTip));
  m_registerButton->SetId(kCmdRegister);
  m_registerButton->Move(kSeekListRegisterX, height - kSeekListRegisterUp);
  AddChild(m_registerButton);
  dialogparts::AddDialogButton(*this, kCmdHelp, width - kSeekListHelpFromRight, height - kSeekListButtonsUp,
                               "battle_field\\btn_help");
}

// Row 0 of the region chooser is region 1, the any-place region; the rows after it are the regions
// a recruitment names. Without a name for region 1 the list ends there, as the scripts' first
// missing name ends it.
void UISeekPartyListWnd::LoadPlaces() {
  if (const SeekPartyInfo* store = bookingparts::Store(); store && !store->m_anyPlaceName.empty()) {
    m_regionChooser->AddItem(store->m_anyPlaceName.c_str(), 0);
    for (const std::string& name : store->m_regionNames) m_regionChooser->AddItem(name.c_str(), 0);
  }
  m_regionChooser->SelectIndex(0);
  FillMaps(0);
}

void UISeekPartyListWnd::FillMaps(int32_t regionRow) {
  m_mapChooser->ResetContent();
  if (const SeekPartyInfo* store = bookingparts::Store()) {
    const std::vector<SeekPartyMap>* maps = nullptr;
    if (regionRow == 0) {
      maps = &store->m_anyPlaceMaps;
    } else if (const auto found = store->m_regionMaps.find(regionRow + 1); found != store->m_regionMaps.end()) {
      maps = &found->second;
    }
    for (const SeekPartyMap& map : maps ? *maps : std::vector<SeekPartyMap>{}) {
      m_mapChooser->AddItem(map.name.c_str(), map.colour);
    }
  }
  m_mapChooser->SelectIndex(0);
  m_regionRow = regionRow;
  m_mapRow = 0;
}

void UISeekPartyListWnd::FillJobGroups() {
  m_groupChooser->ResetContent();
  m_groupChooser->AddItem(GetMsgString(kMsgBookingAnyJob), 0);
  m_jobNames[0] = {GetMsgString(kMsgBookingAnyJob)};
  for (size_t g = 0; g < kBookingJobGroups.size(); ++g) {
    const BookingJobGroup& group = kBookingJobGroups[g];
    m_groupChooser->AddItem(GetMsgString(group.nameMessage), 0);
    std::vector<std::string>& names = m_jobNames[g + 1];
    names.clear();
    for (int k = 0; k < group.keyCount; ++k)
      names.emplace_back(GetMsgString(BookingJobNameMessage(group.firstKey + k)));
  }
  m_groupChooser->SelectIndex(0);
  SelectJobGroup(0);
}

void UISeekPartyListWnd::SelectJobGroup(int32_t group) {
  if (group < 0 || group >= kGroupRows) return;
  if (group == m_groupRow && group != 0) return;
  m_jobChooser->ResetContent();
  for (const std::string& name : m_jobNames[static_cast<size_t>(group)]) m_jobChooser->AddItem(name.c_str(), 0);
  m_jobChooser->SelectIndex(0);
  m_groupRow = group;
  m_jobRowPlusOne = 1;
  Invalidate();
}

bool UISeekPartyListWnd::AlarmChecked() const { return m_alarmBox && m_alarmBox->IsChecked(); }

bool UISeekPartyListWnd::ReadSearch(Search& search) const {
  const std::optional<int32_t> typed = bookingparts::TypedLevel(m_levelEdit);
  if (!typed) {
    wndparts::ShowOkBox(GetMsgString(kMsgNotDigits));
    return false;
  }
  const int32_t level = *typed;
  const int32_t maxLevel = bookingparts::MaxLevel();
  if (level > maxLevel) {
    wndparts::ShowOkBox(FormatMessageText(GetMsgString(kMsgLevelRange), {maxLevel}));
    return false;
  }
  search.level = static_cast<int16_t>(level);
  search.place = m_regionRow == 0 ? int16_t{0} : static_cast<int16_t>(BookingPlaceId(m_regionRow + 1, m_mapRow));
  search.job = kBookingNoJob;
  if (m_groupRow > 0) {
    const BookingJobGroup& group = kBookingJobGroups[static_cast<size_t>(m_groupRow - 1)];
    search.job = static_cast<int16_t>(group.firstKey + m_jobRowPlusOne - 1);
  }
  return true;
}

void UISeekPartyListWnd::RunSearch(bool more) {
  SeekPartyInfo* store = bookingparts::Store();
  Search search;
  if (!store || !ReadSearch(search)) return;
  uint32_t lastIndex = 0;
  if (!more) {
    if (search.level == m_levelFilter && search.place == m_mapFilter && search.job == m_jobFilter) return;
    store->ClearRows();
  } else if (!store->m_moreAvailable) {
    store->MergePending();
    Invalidate();
    return;
  } else {
    lastIndex = static_cast<uint32_t>(store->m_lastId);
  }
  bookingrequests::SendSearch(search.level, search.place, search.job, lastIndex);
  m_levelFilter = search.level;
  m_mapFilter = search.place;
  m_jobFilter = search.job;
  SetFoundTitle(search);
  store->SetFilters(search.level, search.place, search.job);
  Invalidate();
}

void UISeekPartyListWnd::SetFoundTitle(const Search& search) {
  std::string title = GetMsgString(kMsgFoundTitle);
  if (search.level > 0) title += " Level: " + FormatNumberGrouped(search.level, true, false);
  if (m_regionRow > 0) {
    title += " Map: " + m_regionChooser->GetSelectedText() + " " + m_mapChooser->GetSelectedText();
  }
  if (m_groupRow > 0) title += " Job: " + m_jobChooser->GetSelectedText();
  if (m_title) m_title->SetTextEllipsis(title.c_str());
}

void UISeekPartyListWnd::ActOnSelectedRow() {
  SeekPartyInfo* store = bookingparts::Store();
  if (!store || m_selected < m_firstRow || m_selected >= static_cast<int>(store->m_listedRows.size())) return;
  auto row = std::next(store->m_listedRows.begin(), m_selected);
  if (row->second.isMoreRow) {
    const int32_t key = row->first;
    HandleMessage(this, kWndMsgCommand, kCmdMore, 0, 0, 0);
    store->EraseListed(key);
    Invalidate();
    return;
  }
  const PlayerState* player = ContextPlayer();
  const std::string& name = row->second.leaderName2;
  if (player && name == player->GetCharacterName()) return;
  if (UIWindows* manager = InstanceUIWindows()) {
    manager->OnManagerMessage(kMgrMsgOpenWhisper, wndparts::TextArg(name.c_str()), 0, 0, 0);
  }
}

void UISeekPartyListWnd::ToggleMinimized() {
  if (m_minimized) {
    Resize(m_w, m_savedHeight);
    m_minimized = 0;
  } else {
    m_savedHeight = m_h;
    Resize(m_w, kMinimizedHeight);
    m_minimized = 1;
  }
  Invalidate();
}

// The default place (510, 360) lies partly past the right and lower edges of a small screen: the
// window is kept inside it, so that its OK and help buttons can be reached.
void UISeekPartyListWnd::TakeSavedRect(UIRectInfo& record, const UIWindows* manager) {
  const int screenWidth = manager ? manager->ScreenWidth() : 0;
  const int screenHeight = manager ? manager->ScreenHeight() : 0;
  CheckRectRule("UISeekPartyListWnd", record, screenWidth, screenHeight);
  Move(std::max(0, std::min(record.x, screenWidth - m_w)), std::max(0, std::min(record.y, screenHeight - m_h)));
}

void UISeekPartyListWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

int64_t UISeekPartyListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  UIWindows* manager = InstanceUIWindows();
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCloseButtonId:
          if (SeekPartyInfo* store = bookingparts::Store()) store->m_alarmEnabled = AlarmChecked() ? 1 : 0;
          if (manager) manager->CloseWindowById(kWindowId);
          return 0;
        case kMinimizeButtonId: ToggleMinimized(); return 0;
        case kCmdHelp:
          if (manager) manager->CreateWindowById(kWindowIdPartyBookingHelp);
          return 0;
        case kCmdFind: RunSearch(false); return 0;
        case kCmdMore: RunSearch(true); return 0;
        case kCmdChat: ActOnSelectedRow(); return 0;
        default: break;
      }
      break;
    case kWndMsgScrollVertical: return ScrollRows(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollRows(-(kVisibleRows - 1));
    case kWndMsgScrollDown: return ScrollRows(kVisibleRows - 1);
    case kWndMsgSetUp:
      m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
      if (m_savedRect) TakeSavedRect(*m_savedRect, manager);
      return 0;
    case kWndMsgEntryPicked:
      if (!sender || a1 < 0) return 0;
      if (sender == m_regionChooser && a1 <= kSeekListHighestPlaceRow) FillMaps(static_cast<int32_t>(a1));
      else if (sender == m_mapChooser && a1 <= kSeekListHighestPlaceRow) m_mapRow = static_cast<int>(a1);
      else if (sender == m_groupChooser) SelectJobGroup(static_cast<int32_t>(a1));
      else if (sender == m_jobChooser && a1 < static_cast<intptr_t>(m_jobNames[static_cast<size_t>(m_groupRow)].size()))
        m_jobRowPlusOne = static_cast<int>(a1) + 1;
      return 0;
    case kWndMsgTextLeftClick:
      if (a1 != kCmdRegister || !manager) break;
      if (manager->FindWindowById(kWindowIdSeekPartyMB)) manager->CloseWindowById(kWindowIdSeekPartyMB);
      else manager->CreateWindowById(kWindowIdSeekPartyMB);
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
