// Playback of a recorded drop (event 901), the pause of the replay's clock and the actors' speed.
#include <cstring>

#include "actors/player.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/replayevents.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

// The drop's place in the record: window id, x, y, then the drag record.
constexpr size_t kDropWindowAt = 6;
constexpr size_t kDropFieldsAt = 18;
// Drops onto these windows keep no drag after the drop.
constexpr int32_t kDropReleaseWindows[] = {36, 159};
// A single item keeps its drag only when dropped on these windows, for these item types.
constexpr int32_t kSingleKeepWindows[] = {22, 23, 44};
constexpr int32_t kSingleKeepTypes[] = {0, 1, 2, 3, 7};

template <size_t N>
bool IsOneOfDrop(int32_t value, const int32_t (&list)[N]) {
  for (int32_t v : list) {
    if (v == value) return true;
  }
  return false;
}

// The drag record in the order the recorder wrote it (ui/uireplayrecords.cpp).
UIItemEventFields ReadDropFields(LEReader& r) {
  UIItemEventFields f;
  for (int32_t& word : f.words) r.I32(word);
  r.U8(f.flag);
  for (std::string& text : f.texts) {
    const uint8_t* bytes = r.Take(kUIRecordTextField);
    if (bytes)
      text.assign(reinterpret_cast<const char*>(bytes),
                  strnlen(reinterpret_cast<const char*>(bytes), kUIRecordTextField));
  }
  r.I32(f.value);
  if (const uint8_t* cards = r.Take(sizeof(f.bytes16))) std::memcpy(f.bytes16, cards, sizeof(f.bytes16));
  r.U8(f.flag2);
  r.I32(f.afterDropTarget);
  r.I32(f.value2);
  if (const uint8_t* options = r.Take(sizeof(f.options))) std::memcpy(f.options, options, sizeof(f.options));
  return f;
}

}  // namespace

void CGameMode::ApplyDropEvent(std::span<const uint8_t> record) {
  if (record.size() < kUIRecordItemEventSize) return;
  const auto windowId = static_cast<int32_t>(LoadLE32(record.data() + kDropWindowAt));
  const auto x = static_cast<int32_t>(LoadLE32(record.data() + kDropWindowAt + 4));
  const auto y = static_cast<int32_t>(LoadLE32(record.data() + kDropWindowAt + 8));
  LEReader reader(record.data() + kDropFieldsAt, kUIRecordItemEventSize - kDropFieldsAt);
  m_drag.fields = ReadDropFields(reader);
  if (m_drag.Count() == 1) {
    GameModeItemGates(*this).m_keepDragOnEnd =
        IsOneOfDrop(windowId, kSingleKeepWindows) && IsOneOfDrop(m_drag.fields.words[kDragWordType], kSingleKeepTypes)
            ? 1
            : 0;
  } else {
    GameModeItemGates(*this).m_keepDragOnEnd = 1;
  }
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* target = windows ? windows->FindWindowById(windowId) : nullptr) target->OnDrop(x, y, &m_drag);
  if (IsOneOfDrop(windowId, kDropReleaseWindows)) GameModeItemGates(*this).m_keepDragOnEnd = 0;
  HandleMessage(kReqEndDrag, 0, 0, 0, 0);
}

void CGameMode::AdjustReplayPause(int32_t flag) {
  CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay) return;
  const uint32_t now = timeGetTime();
  if (flag == 1 && m_replayPauseTime != 0) {
    if (replay->Mode() != CReplayMgr::kPlaying) replay->ShiftStartTime(now - m_replayPauseTime);
  } else if (replay->Mode() == CReplayMgr::kPlaying) {
    m_replayPauseTime = now;
  }
}

void CGameMode::ApplyReplaySpeedToActors() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay || !m_world) return;
  const float factor = replay->GetSpeedDelayFactor();
  if (m_world->m_player) m_world->m_player->SetMotionSpeedByAct(factor);
  for (CGameActor* actor : m_world->m_actorList) {
    if (actor) actor->SetMotionSpeedByAct(factor);
  }
}
