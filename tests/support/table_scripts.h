#pragma once
// The script-fed tables of a client folder.
#include "support/temp_dir.h"

namespace kestest {

// Writes each table the client context and the start-up sequence load from the client folder, with
// no rows, into the folder, so that making them shows nothing.
void WriteEmptyTableScripts(const TempDir& dir);

}  // namespace kestest
