// The window action table: per window id, which actions a replay allows on the window. The ids
// whose entries differ from the default are lists of the table of ids (ui/windowidtable.h).
#include <cstdint>
#include <cstring>
#include <span>

#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"

namespace {

struct WindowActionTable {
  int32_t entries[kActionTableIds][kActionTableKinds] = {};
};

WindowActionTable MakeStartActionTable() {
  WindowActionTable table;
  for (auto& row : table.entries) row[kActionOperateInPlayback] = 1;
  auto set = [&table](std::span<const int> ids, int kind, int32_t value) {
    for (int id : ids) {
      if (id >= 0 && id < kActionTableIds) table.entries[id][kind] = value;
    }
  };
  set(WindowIdsNotOperableInPlayback(), kActionOperateInPlayback, 0);
  set(WindowIdsRecordingItemEvents(), kActionRecordItemEvents, 1);
  set(WindowIdsRecordingEditTexts(), kActionRecordEditTexts, 1);
  set(WindowIdsRecordingState(), kActionRecordState, 1);
  return table;
}

}  // namespace

// Every reset starts from the same table: made once from the id lists, then copied.
void UIWindowMgr::ResetActionTable() {
  static const WindowActionTable start = MakeStartActionTable();
  std::memcpy(m_actionTable, start.entries, sizeof m_actionTable);
}

int UIWindowMgr::IsActionAllowed(int kind, int id) const {
  if (kind == kActionOperateInPlayback && !ShellState.ReplayPlaybackActive) return 1;
  if (kind < 0 || kind >= kActionTableKinds) return 0;
  if (id < 0 || id >= kActionTableIds) return 0;
  return m_actionTable[id][kind];
}
