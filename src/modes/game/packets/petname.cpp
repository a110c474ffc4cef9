#include "modes/game/packets/petname.h"

#include "context/companionstate.h"
#include "ui/controls/editvariants.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/uipetinfownd.h"

void NoteOwnPetName(uint32_t id, const std::string& name) {
  CompanionState* context = ContextCompanions();
  if (!context || !context->IsOwnPetId(static_cast<int32_t>(id))) return;
  context->m_petName = name;
  UIWindows* windows = InstanceUIWindows();
  auto* petWindow = windows ? dynamic_cast<UIPetInfoWnd*>(windows->FindWindowById(kWindowIdPetInfo)) : nullptr;
  if (petWindow && petWindow->NameBox()) petWindow->NameBox()->SetText(name.c_str());
}
