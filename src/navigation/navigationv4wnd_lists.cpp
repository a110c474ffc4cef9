// The navigation window's two lists, its route files and the map links it shares.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/file/confinedname.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navilistbox.h"
#include "navigation/navimgr.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/log.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/combobox.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uistatictext.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindows.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

constexpr int kMsgResultCountOf = 3210;
constexpr int kMsgAmountVeryMany = 2449;
constexpr int kNoCell = -1000;
constexpr const char* kRouteFolder = "Navigationdata";
constexpr const char* kRouteSuffix = ".txt";
constexpr int kFileListRightGap = 165;
constexpr int kFileListTop = 36;
constexpr int32_t kLinkOutside = 1000;

// The amount word of an object: 100 and more, 50, 20, 5 and 1.
const char* AmountWord(int32_t amount) {
  if (amount <= 0) return nullptr;
  const int32_t steps[] = {100, 50, 20, 5, 1};
  for (int i = 0; i < 5; ++i) {
    if (amount >= steps[i]) return GetMsgString(kMsgAmountVeryMany + i);
  }
  return nullptr;
}

std::string Cell(int32_t x, int32_t y) {
  char text[32];
  std::snprintf(text, sizeof text, " [%d,%d]", static_cast<int>(x), static_cast<int>(y));
  return text;
}

}  // namespace

std::string UINavigationV4Wnd::CutWhole(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  return text.substr(0, plat::ProcessCodePage().FitBytes(text.data(), text.size(), bytes));
}

std::string UINavigationV4Wnd::GroupTitle(int32_t index) const {
  const CNaviMgr* navi = InstanceCNaviMgr();
  const CNaviTargetRecord& target = navi->GetTargets()[static_cast<size_t>(index)];
  if (target.kind == navikind::kNpc || target.kind == navikind::kMonster) {
    return target.Target() ? target.Target()->GetName() : std::string();
  }
  if (target.kind == navikind::kMapCell && !target.text.empty()) return target.text;
  if (target.kind == navikind::kMapCell || target.kind == navikind::kWholeMap) {
    return target.Map() ? target.Map()->GetName() : std::string();
  }
  return {};
}

std::string UINavigationV4Wnd::EntryText(int32_t index) const {
  const CNaviMgr* navi = InstanceCNaviMgr();
  const CNaviTargetRecord& target = navi->GetTargets()[static_cast<size_t>(index)];
  const CNavi_Object* object = target.Target();
  const CNaviMapInfo* map = target.Map() ? target.Map() : object ? object->GetMap() : nullptr;
  const int32_t amount = object ? object->GetAmount() : 0;
  const char* word = AmountWord(amount);
  const std::string amountText = word ? std::string(" (") + word + ")" : std::string();
  if (object && target.x == kNoCell && target.y == kNoCell) return object->GetName() + amountText;
  const std::string mapName = map ? map->GetName() : std::string();
  switch (target.kind) {
    case navikind::kNpc: return mapName + (object ? Cell(object->GetX(), object->GetY()) : std::string());
    case navikind::kMonster: return mapName + amountText;
    case navikind::kWholeMap: return map ? map->GetDisplayName() : std::string();
    case navikind::kMapCell: return (map ? map->GetDisplayName() : std::string()) + Cell(target.x, target.y);
    default: return {};
  }
}

void UINavigationV4Wnd::RefreshGroupList() {
  const CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi || !m_groupList) return;
  m_groupList->ResetContent();
  int32_t groups = 0;
  for (const std::vector<int32_t>& group : navi->GetGroups()) {
    if (group.empty() || group.front() < 0 || group.front() >= navi->GetTargetCount()) continue;
    const int32_t first = group.front();
    char head[16];
    std::snprintf(head, sizeof head, "[%d]", static_cast<int>(group.size()));
    const std::string row = CutWhole(head + GroupTitle(first), kRowBytes);
    m_groupList->AddRow(row.c_str(), navi->GetTargets()[static_cast<size_t>(first)].kind);
    ++groups;
  }
  if (navi->GetSelectedGroup() >= 0 && navi->GetSelectedGroup() < groups)
    m_groupList->SetCurSel(navi->GetSelectedGroup());
  if (m_resultCount) {
    char text[64];
    std::snprintf(text, sizeof text, GetMsgString(kMsgResultCountOf), static_cast<int>(groups));
    m_resultCount->SetText(text, 0);
  }
}

void UINavigationV4Wnd::RefreshEntryList(int32_t group) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi || !m_entryList) return;
  m_entryList->ResetContent();
  if (!navi->GetGroups().empty()) navi->SelectGroupMember(group, navi->GetSelectedMember());
  if (group < 0 || static_cast<size_t>(group) >= navi->GetGroups().size()) return;
  for (const int32_t index : navi->GetGroups()[static_cast<size_t>(group)]) {
    if (index < 0 || index >= navi->GetTargetCount()) continue;
    const std::string row = CutWhole(EntryText(index), kRowBytes);
    m_entryList->AddRow(row.c_str(), navi->GetTargets()[static_cast<size_t>(index)].kind);
  }
  if (navi->GetSelectedMember() >= 0 && navi->GetSelectedMember() < m_entryList->GetRowCount()) {
    m_entryList->SetCurSel(navi->GetSelectedMember());
  }
}

std::vector<std::string> UINavigationV4Wnd::ListRouteFiles(const std::string& folder) {
  std::vector<plat::DirEntry> entries;
  std::vector<std::string> names;
  if (!plat::ListDirectory(folder, entries)) return names;
  const size_t suffix = std::char_traits<char>::length(kRouteSuffix);
  for (const plat::DirEntry& entry : entries) {
    if (entry.isDirectory || entry.isSymlink) continue;
    const std::string& name = entry.name;
    if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, kRouteSuffix) != 0) continue;
    if (name.find_first_of("/\\") != std::string::npos || !AcceptConfinedName(name, "route file")) continue;
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> UINavigationV4Wnd::SplitRouteLine(const std::string& line) {
  std::vector<std::string> tokens;
  size_t from = 0;
  while (from < line.size()) {
    const size_t start = line.find_first_not_of("\t ,\r\n", from);
    if (start == std::string::npos) break;
    const size_t end = line.find_first_of("\t ,\r\n", start);
    tokens.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    from = end == std::string::npos ? line.size() : end;
  }
  return tokens;
}

bool UINavigationV4Wnd::ReadRouteFile(const std::string& path) {
  CNaviMgr* navi = InstanceCNaviMgr();
  std::vector<uint8_t> bytes;
  uint64_t fileSize = 0;
  // A route file is anyone's text: only its first megabyte is read and over-long lines are dropped.
  if (!navi || !plat::ReadFileHead(path, kRouteFileBytes, bytes, fileSize)) return false;
  const size_t size = std::min(bytes.size(), kRouteFileBytes);
  navi->ClearTargets();
  int32_t accepted = 0, skipped = 0;
  size_t from = 0;
  while (from < size) {
    size_t end = from;
    while (end < size && bytes[end] != '\n') ++end;
    if (end - from <= kRouteLineBytes) {
      const std::string line(reinterpret_cast<const char*>(bytes.data()) + from, end - from);
      if (navi->AddTargetFromLine(SplitRouteLine(line))) ++accepted;
      else ++skipped;
    } else {
      ++skipped;
    }
    from = end + 1;
  }
  plat::LogTrace("game: route file %s: %d targets, %d lines skipped%s", path.c_str(), static_cast<int>(accepted),
                 static_cast<int>(skipped), fileSize > kRouteFileBytes ? ", cut at 1 MB" : "");
  return true;
}

void UINavigationV4Wnd::OnRouteFiles() {
  UIWindows* windows = InstanceUIWindows();
  if (windows->FindWindowById(kWindowIdComboBox)) windows->CloseWindowById(kWindowIdComboBox);
  m_routeFiles = ListRouteFiles(kRouteFolder);
  if (m_routeFiles.empty()) return;
  UIWindow* list = windows->CreateWindowById(kWindowIdComboBox);
  if (!list) return;
  for (const std::string& name : m_routeFiles) {
    list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
  }
  list->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  const int count = static_cast<int>(m_routeFiles.size());
  list->Resize(kFileListWidth, std::min(kFileRowHeight * count, kFileListMax));
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  list->Move(m_x + m_w - kFileListRightGap, m_y + kFileListTop);
}

void UINavigationV4Wnd::LoadRouteFile(int32_t index) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi || ShellState.ReplayPlaybackActive) return;
  if (index < 0 || static_cast<size_t>(index) >= m_routeFiles.size() ||
      m_routeFiles[static_cast<size_t>(index)].empty())
    return;
  const std::string& name = m_routeFiles[static_cast<size_t>(index)];
  if (!AcceptConfinedName(name, "route file")) return;
  if (!ReadRouteFile(std::string(kRouteFolder) + "/" + name)) return;
  navi->BuildSingleGroups();
  if (navi->GetTargetCount() > 0) uirecord::RecordText(kUIRecordNaviResults, navi->SerializeTargets());
  RefreshGroupList();
  RecordEvent(kCmdRouteFilesLoaded, 0, 0, 0);
}

bool UINavigationV4Wnd::PickCell(int x, int y, int32_t width, int32_t height, int32_t& cellX, int32_t& cellY) {
  const int rx = x - kMapViewX, ry = y - kMapViewY;
  if (rx < 0 || ry < 0 || rx > kMapViewSize || ry > kMapViewSize || width <= 0 || height <= 0) return false;
  const int32_t m = std::max(width, height);
  const double s = static_cast<double>(m) / kPickSpan;
  const int32_t d1 = width <= height ? std::abs((width - height) / 2) : 0;
  const int32_t d2 = width > height ? (width - height) / 2 : 0;
  const int32_t cx = static_cast<int32_t>(rx * s - d1);
  const int32_t cy = static_cast<int32_t>(m - ry * s - d2);
  if (cx < 0 || cx > width || cy < 0 || cy > height) return false;
  cellX = cx;
  cellY = cy;
  return true;
}

std::string UINavigationV4Wnd::NaviLinkText(const std::string& map, int32_t x, int32_t y) {
  const int32_t lx = x < 0 ? kLinkOutside : x, ly = y < 0 ? kLinkOutside : y;
  return "<NAVIL>" + map + CTagMgr::Base62Encode(lx) + CTagMgr::Base62Encode(ly) + "</NAVIL>";
}

void UINavigationV4Wnd::InsertNaviLink(const std::string& map, int32_t x, int32_t y) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const std::string text = NaviLinkText(map, x, y);
  plat::LogTrace("game: navigation link %s", text.c_str());
  auto* chat = windows->GetKept<UINewChatWnd>(kWindowIdNewChat);
  UIWindow* focus = windows->GetFocus();
  UIWindow* chatEdit = chat ? chat->m_edit : nullptr;
  if (chat && chatEdit && (!focus || focus->GetId() == kSearchEditId)) {
    if (windows->m_chatInputShown) windows->SetFocus(chatEdit);
    else chat->ToggleInput();
  } else if (chat && focus && focus == chatEdit && !windows->m_chatInputShown) {
    chat->ToggleInput();
  }
  if (UIWindow* target = windows->GetFocus()) {
    target->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  }
}
