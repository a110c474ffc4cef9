#include "data/datahooks.h"

namespace {

DataHooks g_hooks;

}  // namespace

DataHooks& GetDataHooks() { return g_hooks; }

void ResetDataHooks() { g_hooks = DataHooks(); }
