// The window action table: per window id, which actions a replay allows on the window.
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "ui/uiwindowmgr.h"

namespace {

// Windows the user may not operate while a replay plays back.
constexpr int kNoOperateInPlayback[] = {15,  16,  17,  22,  23,  24,  25,  27,  28,  31,  32,  35,  39,  41,  44,  45,
                                        56,  70,  73,  74,  79,  80,  88,  90,  94,  99,  100, 105, 107, 109, 110, 111,
                                        113, 119, 125, 157, 174, 176, 177, 178, 179, 203, 209, 210, 275, 315};
// Windows whose item events a recording keeps.
constexpr int kRecordItemEvents[] = {8, 22, 23, 24, 31, 33, 36, 40, 41, 42, 43, 44, 80, 159, 160, 161, 174, 175, 178};
// Windows whose edit texts a recording keeps.
constexpr int kRecordEditTexts[] = {1,   4,   15,  27,  28,  31,  41,  55,  56,  84,  88,  100, 101, 113,
                                    116, 120, 121, 125, 128, 130, 145, 168, 169, 174, 181, 191, 203};
// Windows whose state records a recording keeps.
constexpr int kRecordState[] = {16,  17,  23,  24,  25,  28,  31,  32,  33,  35,  39,  41,  43,  44,
                                45,  70,  73,  74,  79,  80,  94,  105, 107, 109, 110, 111, 119, 157,
                                161, 174, 176, 177, 178, 179, 203, 209, 210, 247, 307, 316, 321, 322};

}  // namespace

void UIWindowMgr::ResetActionTable() {
  for (auto& row : m_actionTable) {
    for (int32_t& entry : row) entry = 0;
    row[kActionOperateInPlayback] = 1;
  }
  for (int id : kNoOperateInPlayback) m_actionTable[id][kActionOperateInPlayback] = 0;
  for (int id : kRecordItemEvents) m_actionTable[id][kActionRecordItemEvents] = 1;
  for (int id : kRecordEditTexts) m_actionTable[id][kActionRecordEditTexts] = 1;
  for (int id : kRecordState) m_actionTable[id][kActionRecordState] = 1;
}

int UIWindowMgr::IsActionAllowed(int kind, int id) const {
  if (kind == kActionOperateInPlayback && !ShellState.ReplayPlaybackActive) return 1;
  if (kind < 0 || kind >= kActionTableKinds) return 0;
  if (id < 0 || id >= kActionTableIds) return 0;
  return m_actionTable[id][kind];
}
