#include "effects/scripted/keseffect.h"

#include <new>

#include "actors/actormessages.h"
#include "effects/scripted/effectidtable.h"

namespace {

// The room of an ended effect, waiting for the next one. Under the address sanitizer every effect
// takes fresh room, so that a use after its end is still caught.
struct FreeKesEffectRoom {
  FreeKesEffectRoom* next;
};
thread_local FreeKesEffectRoom* t_freeKesEffectRooms = nullptr;

// A cache line: each kept room starts one.
constexpr size_t kKesEffectRoomAlign = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepKesEffectRooms = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepKesEffectRooms = false;
#else
constexpr bool kKeepKesEffectRooms = true;
#endif
#else
constexpr bool kKeepKesEffectRooms = true;
#endif

}  // namespace

void* CKesEffect::operator new(size_t size) {
  if (kKeepKesEffectRooms && size == sizeof(CKesEffect)) {
    if (FreeKesEffectRoom* room = t_freeKesEffectRooms) {
      t_freeKesEffectRooms = room->next;
      return room;
    }
    // A kept room starts a cache line: the fields a step reads share the line of its first bytes.
    return ::operator new (size, std::align_val_t{kKesEffectRoomAlign});
  }
  return ::operator new(size);
}

void CKesEffect::operator delete(void* room, size_t size) {
  if (!room) return;
  if (kKeepKesEffectRooms && size == sizeof(CKesEffect)) {
    auto* kept = static_cast<FreeKesEffectRoom*>(room);
    kept->next = t_freeKesEffectRooms;
    t_freeKesEffectRooms = kept;
    return;
  }
  ::operator delete(room);
}

CKesEffect::~CKesEffect() {
  // The master must not keep a reference to an effect that is gone.
  if (CGameObject* master = m_master) {
    m_master = nullptr;
    master->HandleMessage(this, kEffectMsgEnded, 0, 0, 0, 0);
  }
}

void CKesEffect::Init(CGameObject* master, int32_t effectId, const CVec3& offset) {
  m_master = master;
  m_effectId = effectId;
  m_offset = offset;
  m_duration = GetEffectDuration(effectId);
  m_frameCounter = 0;
}

bool CKesEffect::Update() {
  ++m_frameCounter;
  return m_frameCounter < GetDuration();
}

intptr_t CKesEffect::HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  m_messages.push_back({message, a1, a2, a3, a4});
  if (message == kEffectMsgMasterGone) m_master = nullptr;
  return 0;
}
