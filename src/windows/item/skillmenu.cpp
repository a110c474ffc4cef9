#include "windows/item/skillmenu.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "ui/popupmenu.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/cartchoicewnds.h"

namespace skillmenu {

void Open(UIWindow& list, int32_t listId, const SkillInfoRecord* selected, bool renames,
          std::vector<PopupMenuEntry>& entries) {
  UIWindows* windows = InstanceUIWindows();
  entries.clear();
  if (!windows) return;
  windows->CloseWindowById(kWindowIdMenu);
  if (selected) {
    entries.emplace_back(GetMsgString(kMsgDescribeEntry), kDescribe);
    // The rename box takes the skill from this menu, as the companion skill lists hand it over.
    if (renames) entries.emplace_back(GetMsgString(kMsgRenameEntry), kRename);
  }
  if (entries.empty()) return;
  OpenPopupMenuAtPointer(list, entries, listId);
}

void Run(UIWindow& list, const std::vector<PopupMenuEntry>& entries, int index, const SkillInfoRecord* selected) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  UIWindows* windows = InstanceUIWindows();
  if (!selected || !windows) return;
  const int kind = entries[static_cast<size_t>(index)].m_id;
  if (kind == kDescribe) {
    if (UIWindow* describe = windows->CreateWindowById(UISkillDescribeWnd::kWindowId)) {
      describe->HandleMessage(&list, UISkillDescribeWnd::kMsgShowSkill, selected->id, 0, 0, 0);
    }
  } else if (kind == kRename) {
    if (UIWindow* rename = windows->CreateWindowById(kWindowIdSkillNameChange)) {
      rename->HandleMessage(&list, kWndMsgSkillRecord, selected->id, 0, 0, 0);
    }
  }
}

}  // namespace skillmenu
