#pragma once
// A non-player character that looks like a player character: a CNpc in every respect but its
// drawing, which a character render does layer by layer (body, head, headgears, garment) from the
// look of its entry messages. It has no NPC sprite of its own.
#include <cstdint>
#include <memory>

#include "actors/npc.h"

class CCharacterRender;
struct ActorStandRecord;
struct ActorMoveRecord;

class CCharacterNpc : public CNpc {
 public:
  CCharacterNpc();
  ~CCharacterNpc() override;

  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix& view) override;
  // The look is the character render's: no NPC sprite is loaded.
  void SetJobSprite(int32_t) override {}

  // None until the first message that brings a look (4, 6 or 122).
  const CCharacterRender* GetCharRender() const { return m_charRender.get(); }

 private:
  // The look of a record: what the renderer copies from the actor and from the record's fields.
  struct Look;
  static Look LookOf(const ActorStandRecord& r);
  static Look LookOf(const ActorMoveRecord& r);
  void RefreshRender(const Look& look, bool create);

  std::unique_ptr<CCharacterRender> m_charRender;
};
