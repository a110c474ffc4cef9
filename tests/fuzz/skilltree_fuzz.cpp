// The skill tree takes its lists from the data scripts and the server: any job lists (ids, grid
// positions, levels, maximum levels, learnable and raisable flags, prerequisites that name any id,
// listed twice or naming themselves), any skill points and either layout reach window 37, and any
// sequence of hovers, clicks, raise buttons, use-level arrows, tab picks, refreshes, resizes and
// applied plans works on them. Whatever they hold, the window stays within its lists and ends.
//
// The input is read as: a control byte (layout, points), a count of records (9 bytes each), them,
// then one byte per action.
#include <cstddef>
#include <cstdint>

#include "context/optionstate.h"
#include "context/skillstate.h"
#include "context/snapshotstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "ui/controls/tabcontrol.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/newskilllistwnd.h"

namespace {

constexpr int kSkillFuzzPointsTag = 1020;
constexpr int kSkillFuzzMostActions = 64;

void FillSkillLists(LEReader& in, uint8_t count) {
  SkillState* skills = ContextSkills();
  for (auto& list : skills->m_skillTreeLists) list.clear();
  skills->m_extraSkillList.clear();
  skills->m_skillUseValues.assign(5237, 0);
  for (uint8_t n = 0; n < count; ++n) {
    uint8_t list = 0, grid = 0, level = 0, maxLevel = 0, flags = 0, needLevel = 0;
    uint16_t id = 0, needId = 0;
    if (!in.U8(list) || !in.U16(id) || !in.U8(grid) || !in.U8(level) || !in.U8(maxLevel) || !in.U8(flags) ||
        !in.U16(needId) || !in.U8(needLevel)) {
      return;
    }
    SkillInfoRecord r;
    r.known = flags & 1;
    r.id = id % 64;  // few ids, so that prerequisites find each other
    r.type = (flags >> 1) & 1;
    r.level = static_cast<int8_t>(level);
    r.upgradable = (flags >> 2) & 1;
    r.pageFlag = (flags >> 3) & 1;
    r.pageSlot = static_cast<int8_t>(grid);
    r.treeValue = static_cast<int8_t>(maxLevel);
    r.name = "skill";
    if (flags & 0x10) r.AddNeedSkill(needId % 64, static_cast<int8_t>(needLevel));
    if (flags & 0x20) r.AddNeedSkill(needId % 64, needLevel / 2);
    if (list % 4 == 3) skills->m_extraSkillList.push_back(r);
    else skills->m_skillTreeLists[list % 4].push_back(r);
  }
}

void ActOnSkillTree(UINewSkillListWnd& w, uint8_t action) {
  const int cell = action % UINewSkillListWnd::kTreeCells;
  const int x = 76 + 68 * (cell % 7) + (action >> 6) * 10;
  const int y = 20 + 56 * (cell / 7) + (action >> 6) * 12;
  switch (action % 13) {
    case 0: w.OnMouseHover(x, y); break;
    case 1:
      w.OnLButtonDown(x, y);
      w.OnLButtonUp(x, y);
      break;
    case 2: w.HandleMessage(nullptr, kWndMsgCommand, UINewSkillListWnd::kCmdFirstRaise + action % 10, 0, 0, 0); break;
    case 3: w.HandleMessage(nullptr, kWndMsgCommand, action % (2 * UINewSkillListWnd::kTreeCells), 0, 0, 0); break;
    case 4: w.HandleMessage(nullptr, kWndMsgCommand, UINewSkillListWnd::kCmdNextTab, 0, 0, 0); break;
    case 5: w.HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0); break;
    case 6: w.HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0); break;
    case 7: w.HandleMessage(nullptr, kWndMsgResize, 3, 280, action * 3, 0); break;
    case 8: w.OnRButtonUp(x, y); break;
    case 9: w.OnMouseWheel(action & 1 ? 120 : -120); break;
    case 10: w.ApplyPlan(); break;
    case 11: w.OnDraw(); break;
    default: w.HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 2 || !ContextSkills() || !ContextOptions() || !ContextSnapshot()) return 0;
  LEReader in(data + 2, size - 2);
  ContextOptions()->m_isSimpleSkillWnd = data[0] & 1;
  ContextSnapshot()->PlayerValue(kSkillFuzzPointsTag) = static_cast<int8_t>(data[0]) >> 1;
  FillSkillLists(in, data[1] % 32);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  if (auto* w = dynamic_cast<UINewSkillListWnd*>(manager->CreateWindowById(kWindowIdNewSkillList))) {
    uint8_t action = 0;
    for (int n = 0; n < kSkillFuzzMostActions && in.U8(action); ++n) ActOnSkillTree(*w, action);
  }
  manager->RemoveAllWindows();
  return 0;
}
