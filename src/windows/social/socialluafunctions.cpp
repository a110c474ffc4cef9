// The social windows' data-script functions: the entries of the entry queue.
#include "core/lua/luafunctions.h"
#include "windows/social/entryqueuemgr.h"

namespace {

const ScriptFunctionRegistrar kFunctions({{"AddEntryQueue", AddEntryQueue}});

}  // namespace
