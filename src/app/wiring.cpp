#include "app/wiring.h"

#include "context/chatwords.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "effects/classes/effectkinds.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/framescripts.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/login/loginmode.h"
#include "platform/log.h"

#include <utility>

namespace {

CMode* CreateMode(int type) {
  if (type == kModeGame) return NewGameMode();
  return new CLoginMode();
}

}  // namespace

void WireGame() {
  CModeRunner::SetModeFactory(CreateMode);
  InstallGameHooks();
  InstallGetUIHooks();
  InstallLayerHooks();
}

bool CheckRegistrations() {
  std::vector<std::string> faults = CLoginMode::CheckPacketHandlers();
  for (std::string& fault : CheckGamePacketRegistrations()) faults.push_back(std::move(fault));
  for (const std::string& fault : ChatWordFaults()) faults.push_back(fault);
  for (std::string& fault : EffectKindFaults()) faults.push_back(std::move(fault));
  for (const std::string& fault : faults) plat::LogError("startup: %s", fault.c_str());
  // Every check runs so that one start names every fault.
  const bool frameScriptsSound = CheckFrameScripts();
  const bool primTypesSound = CheckPrimTypes();
  const bool primTypesWhole = CheckPrimTypesComplete();
  return faults.empty() && frameScriptsSound && primTypesSound && primTypesWhole;
}
