#include "core/shell/frameredraw.h"

#include "core/shell/framewake.h"
#include "platform/clock.h"

FrameRedrawState FrameRedraw;

void FrameRedrawState::Reset() { *this = FrameRedrawState(); }

void ForgetDrawnFrame() { FrameRedraw.drawnOnce = false; }

bool IsFrameRedrawDue(uint64_t signature) {
  if (!FrameRedraw.skipAllowed || !FrameRedraw.drawnOnce || FrameRedraw.awakeAfterDrawn || FrameWake.awake) return true;
  if (signature != FrameRedraw.drawnSignature) return true;
  if (FrameWake.due) {
    if (!FrameRedraw.due || static_cast<int32_t>(FrameWake.dueAt - FrameRedraw.dueAt) < 0) {
      FrameRedraw.dueAt = FrameWake.dueAt;
    }
    FrameRedraw.due = true;
  }
  return FrameRedraw.due && static_cast<int32_t>(timeGetTime() - FrameRedraw.dueAt) >= 0;
}

void EndFrameRedraw(bool drawn, uint64_t signature) {
  if (drawn) {
    FrameRedraw.drawnOnce = true;
    FrameRedraw.drawnSignature = signature;
    FrameRedraw.awakeAfterDrawn = FrameWake.awake;
    FrameRedraw.due = FrameWake.due;
    FrameRedraw.dueAt = FrameWake.dueAt;
    ++FrameRedraw.drawnFrames;
  } else {
    ++FrameRedraw.skippedFrames;
  }
  StartFrameWake();
}
