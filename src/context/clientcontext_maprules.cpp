// The current map's rule flags belong to the world; the context answers them through the hooks.
#include "context/clientcontext.h"
#include "core/hooks/gamehooks.h"

int CClientContext::GetMapRuleFlagA() const { return Hooks().mapRuleFlagA(); }

int CClientContext::GetMapRuleFlagB() const { return Hooks().mapRuleFlagB(); }
