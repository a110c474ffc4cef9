#pragma once
// A scripted effect launched by an effect owner: its master, its effect id, its offset from the
// master and its force-render flag. Only what the owners rely on is in place: the effect counts
// its frames up to the id's duration, takes the owners' messages (and keeps them, for the effects
// that will act on them), forgets its master on message 24 and tells a master it still has with
// message 23 when it goes. Running its frame script and drawing come with the scripted effects.
#include <cstddef>
#include <cstdint>

#include "3dlib/math3d.h"
#include "actors/actormessages.h"
#include "actors/gameobject.h"
#include "effects/scripted/kesmessagelist.h"

class CKesEffect : public CGameObject {
 public:
  struct Message {
    int id;
    intptr_t a1, a2, a3, a4;
  };

  // Its drawing comes with its frame script: until then it draws nothing, and a fight's hundreds
  // of effects are passed over by the world's drawing walk.
  CKesEffect() { m_drawsNothing = true; }
  ~CKesEffect() override;
  // A fight launches and ends effects by the thousand: the room of one that ended is kept for the
  // next one made on its thread.
  static void* operator new(size_t size);
  static void operator delete(void* room, size_t size);

  void Init(CGameObject* master, int32_t effectId, const CVec3& offset);
  bool Update() override;
  void Render(const CMatrix&) final {}
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // Final: every effect's step asks it, every tick, as its own field.
  virtual int32_t GetDuration() const final { return m_duration; }
  virtual void SetDuration(int32_t frames) { m_duration = frames; }

  // The three effect parameters a launcher may set (status 646 gives 180, 180, -1); the frame
  // scripts read them.
  void SetParams(int32_t first, int32_t second, int32_t third) {
    m_params[0] = first;
    m_params[1] = second;
    m_params[2] = third;
  }
  const int32_t* GetParams() const { return m_params; }

  int32_t GetEffectId() const { return m_effectId; }
  CGameObject* GetMaster() const { return m_master; }
  const CVec3& GetOffset() const { return m_offset; }

  bool m_forceRender = false;
  int32_t m_frameCounter = 0;

 private:
  // What every tick's step reads lies in the room's first cache line with the class's table: the
  // frames counted, the duration they go to, and the master told at the end.
  int32_t m_duration = 0;
  int32_t m_effectId = 0;
  CGameObject* m_master = nullptr;

 public:
  KesMessageList<Message, 2> m_messages;  // every message taken, in order

 private:
  CVec3 m_offset;
  int32_t m_params[3] = {};
};
