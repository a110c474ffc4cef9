#include "windows/social/guildmemberwnd.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include "3dlib/dc.h"
#include "context/appearancequeries.h"
#include "context/itempaths.h"
#include "context/loginvalues.h"
#include "context/optionstate.h"
#include "context/partystate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/popupmenu.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIGuildMemberManageWnd::kWindowId, UIGuildMemberManageWnd);

namespace {

using MemberWnd = UIGuildMemberManageWnd;

constexpr int kGuildMemberPage = 1;
constexpr int kGuildMemberPositionColumn = 1;
constexpr int32_t kGuildMemberMasterPosition = 0;

struct GuildMemberColumn {
  int width;
  int header;
};
constexpr GuildMemberColumn kGuildMemberColumns[MemberWnd::kColumnCount] = {{98, 407}, {65, 503}, {53, 504},
                                                                            {39, 408}, {39, 506}, {76, 507}};
constexpr int kGuildMemberFirstColumnX = 6;

// The header row and the rows below it.
constexpr int kGuildMemberHeaderLeft = 6, kGuildMemberHeaderRight = 381;
constexpr int kGuildMemberHeaderTop = 47, kGuildMemberHeaderBottom = 66;
constexpr int kGuildMemberRowsLeft = 5, kGuildMemberRowsRight = 382;
constexpr int kGuildMemberRowsTop = 66, kGuildMemberRowsBottom = 283;
constexpr int kGuildMemberBasePitch = 36;

// The menu's lines: message and command.
constexpr int kGuildMemberMsgLeave = 508, kGuildMemberMsgExpel = 509, kGuildMemberMsgHandOver = 2923;
constexpr int kGuildMemberMsgParty = 1330, kGuildMemberMsgWhisper = 2043, kGuildMemberMsgMail = 2808;
constexpr int kGuildMemberMsgNameUnknown = 3041;
constexpr int kGuildMemberMsgHandOverAsk = 2924;
constexpr int kGuildMemberMsgNameless = 581;
constexpr int kGuildMemberMsgOnlineFirst = 2864;
constexpr int kGuildMemberMsgFriend = 102;
constexpr const char* kGuildMemberRelation = "GuildMember";
constexpr const char* kGuildMemberNamelessMark = "<NAMELESS>";
constexpr uint32_t kGuildMemberNoticeColour = 255;
constexpr int kGuildMemberGuildChat = 4;

// Controls.
constexpr int kGuildMemberOff = -200;
constexpr int kGuildMemberOkRight = 61, kGuildMemberOkBottom = 23;
constexpr int kGuildMemberCheckX = 12, kGuildMemberCheckBottom = 18;
constexpr int kGuildMemberCheckWidth = 240, kGuildMemberCheckHeight = 12;
constexpr int kGuildMemberBarRight = 16, kGuildMemberBarY = 43, kGuildMemberBarLength = 241;
constexpr int kGuildMemberDropX = 142, kGuildMemberDropY = 82;
constexpr int kGuildMemberListX = 88, kGuildMemberListY = 101;
constexpr int kGuildMemberListWidth = 150, kGuildMemberListEntry = 16, kGuildMemberListTall = 80;
constexpr int kGuildMemberListShortBelow = 65;
constexpr int kGuildMemberWheelStep = 3;

// Drawing.
constexpr int kGuildMemberEdgeChipX = 14, kGuildMemberEdgeChipY = 6;
constexpr int kGuildMemberSelectChipX = 6, kGuildMemberSelectChipY = 2;
constexpr uint32_t kGuildMemberOnlineFill = 0xE4FFE2;  // (226, 255, 228)
constexpr uint32_t kGuildMemberHeaderLit = 0xEBD8CE;   // (206, 216, 235)
constexpr uint32_t kGuildMemberCappedRed = 255;
constexpr int32_t kGuildMemberCapped = 2147483647;
constexpr int kGuildMemberTableWidth = 377, kGuildMemberTableBase = 237;
constexpr int kGuildMemberHeaderTextX = 10, kGuildMemberHeaderTextY = 51, kGuildMemberArrowY = 53;
constexpr int kGuildMemberNameX = 43;
// The head picture stands in the row's first pitch-wide square, from 3 pixels below its top.
constexpr int kGuildMemberHeadY = 70, kGuildMemberHeadBelowRow = 3;
constexpr int kGuildMemberText = 12;
constexpr int kGuildMemberMsgLogin = 3012, kGuildMemberMsgDateFormat = 3011;
constexpr int kGuildMemberLoginX = 8, kGuildMemberLoginBelow = 17, kGuildMemberLoginHeight = 11;
constexpr uint32_t kGuildMemberLoginColour = 0x404040;

int GuildMemberColumnLeft(int column) {
  int x = kGuildMemberFirstColumnX;
  for (int k = 0; k < column; ++k) x += kGuildMemberColumns[k].width + 1;
  return x;
}

std::u16string GuildMemberWide(const std::string& text) { return plat::CodePageToUtf16(text, plat::AnsiCodePage()); }

std::string GuildMemberJobText(const GuildMemberInfo& m) {
  const char* job = ContextGetJobName(m.job, m.sex);
  return job ? job : "";
}

// Negative, zero or positive, as a before b by the column's key.
int CompareGuildMembers(int column, const GuildMemberInfo& a, const GuildMemberInfo& b) {
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (column) {
    case 0: return order(GuildMemberWide(a.name), GuildMemberWide(b.name));
    case 1: return order(a.positionId, b.positionId);
    case 2: return order(GuildMemberWide(GuildMemberJobText(a)), GuildMemberWide(GuildMemberJobText(b)));
    case 3: return order(a.level, b.level);
    case 4: return order(a.share, b.share);
    case 5: return order(a.contribution, b.contribution);
    default: return 0;
  }
}

void GuildMemberNotice(int message) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)),
                              kGuildMemberNoticeColour, kGuildMemberGuildChat, 0);
  }
}

// "접속일: %s" with the date of the last login, in local time.
std::string GuildMemberLoginText(int32_t seconds) {
  const std::time_t when = static_cast<std::time_t>(static_cast<uint32_t>(seconds));
  std::tm local{};
  char date[64] = {};
  if (localtime_r(&when, &local)) std::strftime(date, sizeof date, GetMsgString(kGuildMemberMsgDateFormat), &local);
  return FormatMessageText(GetMsgString(kGuildMemberMsgLogin), {date});
}

bool GuildMemberIsMaster(const GuildMemberInfo& m) {
  if (GuildInfo.masterCharId != 0) return m.charId == GuildInfo.masterCharId;
  return !GuildInfo.masterName.empty() && m.name == GuildInfo.masterName;
}

bool GuildMemberIsOwn(const GuildMemberInfo& m) {
  const LoginContextValues* login = ContextLogin();
  return login && static_cast<int32_t>(login->charId) == m.charId;
}

bool GuildMemberInvitable(const GuildMemberInfo& m) {
  const PartyState* party = ContextParty();
  if (!party || party->GetPartyMemberCount() == 0) return false;
  CPartyMemberRecord record;
  return !party->FindPartyMemberByName(record, m.name).m_isValid;
}

}  // namespace

std::vector<PopupMenuEntry> GuildMemberMenuEntries(const GuildMemberMenuFacts& f) {
  std::vector<PopupMenuEntry> entries;
  auto add = [&](int message, int command) { entries.emplace_back(GetMsgString(message), command); };
  if (f.own) {
    if (!f.playerIsMaster) add(kGuildMemberMsgLeave, MemberWnd::kMenuLeave);
    return entries;
  }
  if (f.playerIsMaster) {
    add(kGuildMemberMsgExpel, MemberWnd::kMenuExpel);
    add(kGuildMemberMsgHandOver, MemberWnd::kMenuHandOver);
  } else if (f.expelRight && !f.memberIsMaster) {
    add(kGuildMemberMsgExpel, MemberWnd::kMenuExpel);
  }
  if (f.online) {
    if (f.invitable) add(kGuildMemberMsgParty, MemberWnd::kMenuParty);
    add(kGuildMemberMsgWhisper, MemberWnd::kMenuWhisper);
  } else {
    add(kGuildMemberMsgMail, MemberWnd::kMenuMail);
  }
  return entries;
}

std::optional<GuildMemberHeadFiles> GuildMemberHead(const GuildMemberInfo& member) {
  if (!member.online) return std::nullopt;
  GuildMemberHeadFiles files;
  // The style is checked by each look-up: an unknown one becomes the default head.
  int32_t style = member.headStyle;
  ItemPaths::GetHeadSprPath(files.sprite, member.job, member.sex, &style);
  style = member.headStyle;
  ItemPaths::GetHeadActPath(files.action, member.job, member.sex, &style);
  if (files.sprite.empty() || files.action.empty()) return std::nullopt;
  if (member.headColour != 0) {
    ItemPaths::GetHeadPalettePath(files.palette, style, member.job, member.sex, member.headColour);
  }
  return files;
}

void UIGuildMemberManageWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({kGuildMemberPage});
  CopyMembers();
  m_extra += kExtraRowHeight;
  for (int i = 0; i < kRowSlots; ++i) {
    const std::string base = std::string(kUIFolder) + "basic_interface\\txtbox_btn_";
    auto* drop = wndparts::AddButton(this, new UIBitmapButton(), kCmdPositionDrop, kGuildMemberDropX,
                                     RowPitch() * i + m_extra + kGuildMemberDropY, base + "a.bmp", base + "b.bmp",
                                     base + "c.bmp");
    drop->m_disabled = GuildInfo.isMaster ? 0 : 1;
    m_drops[static_cast<size_t>(i)] = drop;
  }
  m_scrollBar =
      wndparts::AddVerticalBar(this, width - kGuildMemberBarRight, kGuildMemberBarY, kGuildMemberBarLength + m_extra);
  m_ok = dialogparts::AddDialogButton(*this, kBtnOk, kGuildMemberOff, kGuildMemberOff, "btn_ok");
  m_ok->SetBitmapName(UIFolderPath("btn_ok_dis.bmp").c_str(), UIButton::kLookDisabled);
  PlaceOk();
  m_onlineFirst = new UICheckBox();
  m_onlineFirst->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp",
                                      std::string(kUIFolder) + "checkbox_0.bmp",
                                      GetMsgString(kGuildMemberMsgOnlineFirst));
  m_onlineFirst->Create(kGuildMemberCheckWidth, kGuildMemberCheckHeight);
  m_onlineFirst->Move(kGuildMemberCheckX, height - kGuildMemberCheckBottom);
  m_onlineFirst->SetId(kCmdOnlineFirst);
  const OptionValues* options = ContextOptions();
  m_onlineFirst->SetCheckQuiet(options && options->m_bGuildMemberListSort ? 1 : 0);
  AddChild(m_onlineFirst);
  UpdateScrollBar();
}

void UIGuildMemberManageWnd::CopyMembers() {
  m_members = GuildInfo.GetMemberList();
  if (m_selected >= static_cast<int>(m_members.size())) m_selected = -1;
}

int UIGuildMemberManageWnd::ColumnAt(int x) {
  for (int k = 0; k < kColumnCount; ++k) {
    const int left = GuildMemberColumnLeft(k);
    if (x >= left && x <= left + kGuildMemberColumns[k].width) return k;
  }
  return -1;
}

void UIGuildMemberManageWnd::SortByColumn(int column) {
  if (column < 0 || column >= kColumnCount) return;
  if (column == m_sortColumn) {
    m_directions[column] = m_directions[column] == kAscending ? kDescending : kAscending;
  } else {
    m_sortColumn = column;
    m_directions[column] = kAscending;
  }
  SortMembers();
  Invalidate();
}

void UIGuildMemberManageWnd::SortMembers() {
  if (m_sortColumn == kSortNone) return;
  const int column = m_sortColumn;
  const bool descending = m_directions[column] == kDescending;
  std::stable_sort(m_members.begin(), m_members.end(), [&](const GuildMemberInfo& a, const GuildMemberInfo& b) {
    const int c = CompareGuildMembers(column, a, b);
    return descending ? c > 0 : c < 0;
  });
}

void UIGuildMemberManageWnd::ArrangeRows() {
  SortMembers();
  const OptionValues* options = ContextOptions();
  if (options && options->m_bGuildMemberListSort) OnlineFirst();
}

void UIGuildMemberManageWnd::OnlineFirst() {
  std::stable_sort(m_members.begin(), m_members.end(),
                   [](const GuildMemberInfo& a, const GuildMemberInfo& b) { return a.online != 0 && b.online == 0; });
}

bool UIGuildMemberManageWnd::OkShown() const { return m_ok && m_ok->GetX() >= 0; }

void UIGuildMemberManageWnd::PlaceOk() {
  if (!m_ok) return;
  if (GuildInfo.isMaster && !m_pending.empty())
    m_ok->Move(GetWidth() - kGuildMemberOkRight, GetHeight() - kGuildMemberOkBottom);
  else m_ok->Move(kGuildMemberOff, kGuildMemberOff);
}

void UIGuildMemberManageWnd::UpdateScrollBar() {
  m_visibleRows = kRowSlots - (m_extra * kRowSlots) / kGuildMemberBasePitch;
  const int total = static_cast<int>(m_members.size());
  m_scrollable = total > m_visibleRows;
  if (m_scrollable) {
    m_firstRow = std::clamp(m_firstRow, 0, total - m_visibleRows);
  } else {
    m_firstRow = 0;
  }
  if (m_scrollBar) {
    m_scrollBar->SetRange(m_scrollable ? total - m_visibleRows : 0, m_visibleRows, total);
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
  }
}

int UIGuildMemberManageWnd::ScrollBy(int delta) {
  const int before = m_firstRow;
  m_firstRow += delta;
  UpdateScrollBar();
  if (m_firstRow != before) Invalidate();
  return m_firstRow - before;
}

void UIGuildMemberManageWnd::SelectAt(int x, int y) {
  int row = -1;
  if (x >= kGuildMemberRowsLeft && x <= kGuildMemberRowsRight && y >= kGuildMemberRowsTop &&
      y <= kGuildMemberRowsBottom) {
    row = (y - kGuildMemberRowsTop) / RowPitch() + m_firstRow;
    if (row >= static_cast<int>(m_members.size())) row = -1;
  }
  if (row == m_selected) return;
  m_selected = row;
  Invalidate();
}

const GuildMemberInfo* UIGuildMemberManageWnd::SelectedMember() const {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_members.size())) return nullptr;
  return &m_members[static_cast<size_t>(m_selected)];
}

void UIGuildMemberManageWnd::OnLButtonDown(int x, int y) {
  UIGuildWnd::OnLButtonDown(x, y);
  if (x >= kGuildMemberHeaderLeft && x <= kGuildMemberHeaderRight && y >= kGuildMemberHeaderTop &&
      y <= kGuildMemberHeaderBottom) {
    SortByColumn(ColumnAt(x));
    return;
  }
  SelectAt(x, y);
}

void UIGuildMemberManageWnd::OnRButtonDown(int x, int y) { SelectAt(x, y); }

void UIGuildMemberManageWnd::OnRButtonUp(int, int) { HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0); }

void UIGuildMemberManageWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int step = std::min(m_visibleRows - 1, kGuildMemberWheelStep);
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

void UIGuildMemberManageWnd::OnProcess() {
  if (m_okLock.Release(m_ok)) Invalidate();
}

void UIGuildMemberManageWnd::PressOk() {
  if (m_pending.empty() || OkLocked()) return;
  if (!SendPending()) return;
  m_okLock.Press(m_ok);
  PlaceOk();
  Invalidate();
}

UIGuildMemberManageWnd::~UIGuildMemberManageWnd() {
  // The drop-down list must not report to a tab that is gone.
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  auto* dropDown = dynamic_cast<IComboDropDown*>(windows->FindWindowById(kWindowIdComboBox));
  if (!dropDown || dropDown->GetOwnerControl() != this) return;
  dropDown->ForgetOwner(this);
  windows->CloseWindowById(kWindowIdComboBox);
}

bool UIGuildMemberManageWnd::SendPending() {
  for (const auto& [charId, change] : m_pending) GuildInfo.pendingMemberPositions[charId] = change;
  wndparts::SendToMode(kReqGuildMemberPositions);
  // The request empties the guild's list once it went out; a list too long for one packet stays,
  // and so do the tab's changes, to be cut down and sent again.
  if (!GuildInfo.pendingMemberPositions.empty()) {
    plat::LogWarning("guild: %zu member position changes not sent", GuildInfo.pendingMemberPositions.size());
    GuildInfo.pendingMemberPositions.clear();
    return false;
  }
  m_pending.clear();
  return true;
}

void UIGuildMemberManageWnd::OpenPositionDrop(const UIWindow* button) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows || !GuildInfo.isMaster) return;
  int slot = -1;
  for (int i = 0; i < kRowSlots; ++i) {
    if (m_drops[static_cast<size_t>(i)] == button) slot = i;
  }
  if (slot < 0 || m_firstRow + slot >= static_cast<int>(m_members.size())) return;
  m_selected = m_firstRow + slot;
  windows->CloseWindowById(kWindowIdComboBox);
  UIWindow* list = windows->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  const int count = static_cast<int>(GuildInfo.positionNames.size());
  for (int id = 0; id < count; ++id) {
    const auto found = GuildInfo.positionNames.find(id);
    const std::string name = found == GuildInfo.positionNames.end() ? std::string() : found->second;
    list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
  }
  list->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  const int tall = kGuildMemberListEntry * count;
  list->Resize(kGuildMemberListWidth, tall < kGuildMemberListShortBelow ? tall : kGuildMemberListTall);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  if (auto* dropDown = dynamic_cast<IComboDropDown*>(list)) dropDown->SetOwnerControl(this);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  list->Move(gx + kGuildMemberListX + 1, gy + RowPitch() * slot + m_extra + kGuildMemberListY + 1);
  Invalidate();
}

void UIGuildMemberManageWnd::ChoosePosition(int32_t positionId) {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_members.size())) return;
  if (!GuildInfo.isMaster) return;
  GuildMemberInfo& member = m_members[static_cast<size_t>(m_selected)];
  // The master's position is neither given nor taken here: that is the hand-over.
  if (positionId == member.positionId || positionId == kGuildMemberMasterPosition ||
      member.positionId == kGuildMemberMasterPosition) {
    return;
  }
  member.positionId = positionId;
  member.positionName = GuildInfo.positionNames[positionId];
  m_pending[member.charId] = {member.accountId, member.charId, positionId};
  PlaceOk();
  Invalidate();
}

void UIGuildMemberManageWnd::OpenMenu() {
  UIWindows* windows = InstanceUIWindows();
  m_menuEntries.clear();
  if (!windows) return;
  windows->CloseWindowById(kWindowIdMenu);
  const GuildMemberInfo* member = SelectedMember();
  if (!member) return;
  GuildMemberMenuFacts facts;
  facts.own = GuildMemberIsOwn(*member);
  facts.playerIsMaster = GuildInfo.isMaster != 0;
  facts.memberIsMaster = GuildMemberIsMaster(*member);
  facts.expelRight = GuildInfo.infoValues3[GuildInfoData::kRightBit4] != 0;
  facts.online = member->online != 0;
  facts.invitable = GuildMemberInvitable(*member);
  m_menuEntries = GuildMemberMenuEntries(facts);
  if (m_menuEntries.empty()) return;
  OpenPopupMenuAtPointer(*this, m_menuEntries, kWindowId);
}

void UIGuildMemberManageWnd::RunMenu(int index) {
  const GuildMemberInfo* chosen = SelectedMember();
  if (!chosen || index < 0 || index >= static_cast<int>(m_menuEntries.size())) return;
  const GuildMemberInfo member = *chosen;
  const CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  if (member.name.find(kGuildMemberNamelessMark) != std::string::npos || !names ||
      !names->HasName(static_cast<uint32_t>(member.charId))) {
    GuildMemberNotice(kGuildMemberMsgNameUnknown);
    return;
  }
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  switch (m_menuEntries[static_cast<size_t>(index)].m_id) {
    case kMenuParty: wndparts::SendToMode(kReqPartyInvite, wndparts::TextArg(member.name.c_str())); return;
    case kMenuExpel:
      if (UIWindow* reason = windows->CreateWindowById(kWindowIdGuildBanReason)) {
        const std::array<int32_t, 3> target = {GuildInfo.guildId, member.accountId, member.charId};
        reason->HandleMessage(this, kWndMsgSetUp, reinterpret_cast<intptr_t>(target.data()), 0, 0, 0);
      }
      return;
    case kMenuLeave:
      if (GuildMemberIsOwn(member)) windows->CreateWindowById(kWindowIdGuildLeaveReason);
      return;
    case kMenuWhisper: {
      const bool isFriend = windows->IsFriend(member.name);
      const char* relation = isFriend ? GetMsgString(kGuildMemberMsgFriend) : kGuildMemberRelation;
      windows->OnManagerMessage(kMgrMsgOpenWhisper, wndparts::TextArg(member.name.c_str()), wndparts::TextArg(relation),
                                0, 0);
      return;
    }
    case kMenuMail: wndparts::SendToMode(kReqNameLookup, wndparts::TextArg(member.name.c_str())); return;
    case kMenuHandOver: HandOver(member); return;
    default: return;
  }
}

void UIGuildMemberManageWnd::HandOver(const GuildMemberInfo& member) {
  const std::string question = FormatMessageText(GetMsgString(kGuildMemberMsgHandOverAsk), {member.name, member.name});
  if (!wndparts::AskYesNo(question)) return;
  m_pending[member.charId] = {member.accountId, member.charId, kGuildMemberMasterPosition};
  SendPending();
  PlaceOk();
}

int64_t UIGuildMemberManageWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        PressOk();
        return 0;
      }
      if (a1 == kCmdOnlineFirst) {
        if (OptionValues* options = ContextOptions())
          options->m_bGuildMemberListSort = options->m_bGuildMemberListSort ? 0 : 1;
        Invalidate();
        return 0;
      }
      if (a1 == kCmdPositionDrop) {
        OpenPositionDrop(sender);
        return 0;
      }
      break;
    case kWndMsgEnter: PressOk(); return 0;
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollBy(1 - m_visibleRows);
    case kWndMsgScrollDown: return ScrollBy(m_visibleRows - 1);
    case kWndMsgEntryPicked: ChoosePosition(static_cast<int32_t>(a1)); return 0;
    case kWndMsgMenuChosen: RunMenu(static_cast<int>(a1)); return 0;
    case kWndMsgContextMenu: OpenMenu(); return 0;
    case kWndMsgRefresh:
      m_pending.clear();
      CopyMembers();
      InvalidateTree();
      PlaceOk();
      UpdateScrollBar();
      return 0;
    case kMsgMembersMoved: MembersMoved(); return 0;
    default: break;
  }
  return UIGuildWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildMemberManageWnd::MembersMoved() {
  CopyMembers();
  for (UIBitmapButton* drop : m_drops) {
    if (drop) drop->m_disabled = GuildInfo.isMaster ? 0 : 1;
  }
  // The position column, ascending: flipped here so that the sort's own flip lands on ascending.
  m_sortColumn = kGuildMemberPositionColumn;
  m_directions[kGuildMemberPositionColumn] = kDescending;
  SortByColumn(kGuildMemberPositionColumn);
  GuildInfo.members.clear();
  for (const GuildMemberInfo& m : m_members) GuildInfo.AddMember(m);
  UpdateScrollBar();
}

void UIGuildMemberManageWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  ArrangeRows();
  const uint32_t edge = ColorChipRef(kGuildMemberEdgeChipX, kGuildMemberEdgeChipY);
  for (UIBitmapButton* drop : m_drops) {
    if (drop) drop->Move(kGuildMemberOff, kGuildMemberOff);
  }
  DrawRectFrame(kGuildMemberRowsLeft, kGuildMemberHeaderTop - 1, kGuildMemberTableWidth,
                m_extra / 2 + kGuildMemberTableBase, edge);
  FillRect(kGuildMemberRowsLeft, kGuildMemberRowsTop, kGuildMemberTableWidth, 1, edge);
  for (int k = 0; k < kColumnCount; ++k) {
    const int left = GuildMemberColumnLeft(k);
    if (k == m_sortColumn) {
      FillRect(left, kGuildMemberHeaderTop, kGuildMemberColumns[k].width,
               kGuildMemberHeaderBottom - kGuildMemberHeaderTop, kGuildMemberHeaderLit);
    }
    const char* header = GetMsgString(kGuildMemberColumns[k].header);
    TextOut(left - kGuildMemberFirstColumnX + kGuildMemberHeaderTextX, kGuildMemberHeaderTextY, header, 0, 0,
            kGuildMemberText, 0, 0);
    if (k == m_sortColumn) {
      const char* arrow = m_directions[k] == kDescending ? "guild\\guild_arrow_down.bmp" : "guild\\guild_arrow_up.bmp";
      if (CBitmapRes* picture = LoadUIBitmap(std::string(GetUIPath((std::string(kUIFolder) + arrow).c_str())))) {
        DrawBitmap(left - kGuildMemberFirstColumnX + kGuildMemberHeaderTextX +
                       GetTextWidth(header, 0, 0, kGuildMemberText, 0) + 2,
                   kGuildMemberArrowY, picture, true);
      }
    }
    if (k > 0) FillRect(left - 1, kGuildMemberHeaderTop, 1, m_extra / 2 + kGuildMemberTableBase - 1, edge);
  }
  DrawRows();
}

void UIGuildMemberManageWnd::DrawRows() {
  const uint32_t edge = ColorChipRef(kGuildMemberEdgeChipX, kGuildMemberEdgeChipY);
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  const int count = static_cast<int>(m_members.size());
  for (int r = 0; r < m_visibleRows && m_firstRow + r < count; ++r) {
    const int index = m_firstRow + r;
    const GuildMemberInfo& m = m_members[static_cast<size_t>(index)];
    const int y0 = RowPitch() * r + kGuildMemberRowsTop + 1;
    const int yt = RowPitch() * r + m_extra / 2 + kGuildMemberRowsTop + 13;
    if (m.online)
      FillRect(kGuildMemberFirstColumnX, y0, kGuildMemberTableWidth - 2, RowPitch() - 1, kGuildMemberOnlineFill);
    if (index == m_selected) {
      FillRect(kGuildMemberFirstColumnX, y0, kGuildMemberTableWidth - 2, RowPitch() - 1,
               ColorChipRef(kGuildMemberSelectChipX, kGuildMemberSelectChipY));
    }
    FillRect(kGuildMemberRowsLeft, RowPitch() * (r + 1) + kGuildMemberRowsTop, kGuildMemberTableWidth, 1, edge);
    // The cache's name, once it holds one; the list's own name meanwhile (the cache is asked).
    std::string name = m.name;
    if (names && CModeRunner::CurrentType() == kModeGame) {
      if (const std::string* cached = names->PeekName(static_cast<uint32_t>(m.charId))) name = *cached;
      else names->RequestName(static_cast<uint32_t>(m.charId));
    }
    if (name.empty()) name = std::string(GetMsgString(kGuildMemberMsgNameless)) + kGuildMemberNamelessMark;
    DrawHead(m, r);
    const std::string shown = StripNameless(name);
    TextOut(kGuildMemberNameX, yt - m_extra / 2, shown.c_str(), 0, 0, kGuildMemberText, 0, 0);
    TextOut(kGuildMemberColumns[0].width + 11, yt, m.positionName.c_str(), 0, 0, kGuildMemberText, 0, 0);
    const std::string job = GuildMemberJobText(m);
    TextOut(GuildMemberColumnLeft(2) + 2, yt, job.c_str(), 0, 0, kGuildMemberText, 0, 0);
    if (UIBitmapButton* drop = m_drops[static_cast<size_t>(r)]) drop->Move(kGuildMemberDropX, yt - 4);
    char text[32];
    std::snprintf(text, sizeof text, "%d", m.level);
    TextOut(GuildMemberColumnLeft(3) + 2, yt, text, 0, 0, kGuildMemberText, 0, 0);
    std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(m.share));
    TextOut(GuildMemberColumnLeft(4) + 2, yt, text, 0, 0, kGuildMemberText, 0, 0);
    std::snprintf(text, sizeof text, "%d", m.contribution);
    TextOut(GuildMemberColumnLeft(5) + 2, yt, text, 0, 0, kGuildMemberText,
            m.contribution == kGuildMemberCapped ? kGuildMemberCappedRed : 0, 0);
    if (m.lastLogin != 0) {
      const std::string login = GuildMemberLoginText(m.lastLogin);
      TextOut(kGuildMemberLoginX, yt + kGuildMemberLoginBelow, login.c_str(), 0, 0, kGuildMemberLoginHeight,
              kGuildMemberLoginColour, 0);
    }
  }
}

void UIGuildMemberManageWnd::DrawHead(const GuildMemberInfo& member, int row) {
  const std::optional<GuildMemberHeadFiles> files = GuildMemberHead(member);
  CResourceCache* cache = InstanceCResourceCache();
  if (!files || !cache || !m_dc || !cache->IsResExist(files->sprite) || !cache->IsResExist(files->action)) return;
  auto* sprite = dynamic_cast<CSprRes*>(cache->GetResByString(files->sprite));
  auto* action = dynamic_cast<CActRes*>(cache->GetResByString(files->action));
  if (!sprite || !action || action->GetAction(0).empty()) return;
  const uint32_t* palette = nullptr;
  if (!files->palette.empty() && cache->IsResExist(files->palette)) {
    if (auto* colours = dynamic_cast<CPaletteRes*>(cache->GetResByString(files->palette))) palette = colours->m_palette;
  }
  // The head's standing frame, fitted into the row's first square and cut at its edges.
  const CActFrame& frame = action->GetAction(0).front();
  const int side = RowPitch();
  const int top = side * row + kGuildMemberHeadY;
  const int tall = side - kGuildMemberHeadBelowRow - 1;
  int offsetX = 0, offsetY = 0;
  float scale = 1.0f;
  if (!FitSpriteFrame(&frame, sprite, side, tall, offsetX, offsetY, scale)) return;
  RECT clip{0, std::max(top, 0), std::min<LONG>(side, static_cast<LONG>(m_dc->GetWidth())),
            std::min<LONG>(top + tall, static_cast<LONG>(m_dc->GetHeight()))};
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  // The surface places the frame from the clip's corner.
  m_dc->DrawSpriteTextured(&clip, sprite, &frame, offsetX - clip.left, top + offsetY - clip.top, scale, palette);
}
