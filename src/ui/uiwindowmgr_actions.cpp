// The window action table: per window id, which actions a replay allows on the window. The ids
// whose entries differ from the default are lists of the table of ids (ui/windowidtable.h).
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"

void UIWindowMgr::ResetActionTable() {
  for (auto& row : m_actionTable) {
    for (int32_t& entry : row) entry = 0;
    row[kActionOperateInPlayback] = 1;
  }
  auto set = [this](std::span<const int> ids, int kind, int32_t value) {
    for (int id : ids) {
      if (id >= 0 && id < kActionTableIds) m_actionTable[id][kind] = value;
    }
  };
  set(WindowIdsNotOperableInPlayback(), kActionOperateInPlayback, 0);
  set(WindowIdsRecordingItemEvents(), kActionRecordItemEvents, 1);
  set(WindowIdsRecordingEditTexts(), kActionRecordEditTexts, 1);
  set(WindowIdsRecordingState(), kActionRecordState, 1);
}

int UIWindowMgr::IsActionAllowed(int kind, int id) const {
  if (kind == kActionOperateInPlayback && !ShellState.ReplayPlaybackActive) return 1;
  if (kind < 0 || kind >= kActionTableKinds) return 0;
  if (id < 0 || id >= kActionTableIds) return 0;
  return m_actionTable[id][kind];
}
