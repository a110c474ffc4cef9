#include "actors/actorcopy.h"

#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "context/optionbits.h"

namespace actorcopy {

void StartFrom(CGameActor& copy, const CGameActor& source) {
  copy.m_isVisible = 1;
  copy.m_hasShadow = 0;
  copy.m_stateStartTime = ActorNow();
  copy.SetSex(source.m_sex);
  copy.SetJob(source.GetSpriteJob());
  copy.SetIsBaby(source.m_isBaby);
  copy.SetAppearanceJob4(source.GetAppearanceJob());
}

bool DrawsNothing(CGameActor& copy, const CMatrix& view) {
  if (IsOptionBit1(copy.m_option) || IsOptionBit2(copy.m_option) || IsOptionBit6(copy.m_option)) return true;
  if (copy.m_isVisible) return false;
  copy.ProjectToScreen(view);
  return true;
}

}  // namespace actorcopy
