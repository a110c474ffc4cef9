// The current map's rule flags belong to the world; the context answers them through the hooks.
#include "context/interfacestate.h"
#include "core/hooks/gamehooks.h"

int InterfaceState::GetMapRuleFlagA() const { return Hooks().mapRuleFlagA(); }

int InterfaceState::GetMapRuleFlagB() const { return Hooks().mapRuleFlagB(); }
