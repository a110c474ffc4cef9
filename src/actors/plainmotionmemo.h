#pragma once
// What an object's plain draw finds of the motion it shows: its layers and their records. An
// object shows one motion for several frames on end, so the draw keeps what it found and looks
// again only when the action file, its actions, the action or the motion is another.
#include <cstdint>

class CActRes;
struct CActDrawRecord;
struct CSpriteLayer;

struct PlainMotionMemo {
  // The key: the action file and the serial of its actions (0 is never kept), action and motion.
  const CActRes* act = nullptr;
  uint64_t actionsSerial = 0;
  int32_t action = 0;
  int32_t motion = 0;
  // The motion's layers (as CActRes::GetMotion gives them), its record count, then its first
  // layer's record and its further layers' (null unless there is a record for every layer).
  const CSpriteLayer* layers = nullptr;
  const CSpriteLayer* layersEnd = nullptr;
  const CActDrawRecord* head = nullptr;
  const CActDrawRecord* more = nullptr;
  uint32_t recordCount = 0;
};
