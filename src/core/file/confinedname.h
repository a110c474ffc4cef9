#pragma once
// The one rule for names that reach a file path from outside the client (a server's packets, a
// replay, a script): map names, music and sound names, emblem and memo names. Such a name must stay
// below the folder that it is looked up in, so it is refused when it holds a ".." part, starts with
// a separator (an absolute path), starts with a drive letter ("C:") or holds a control byte. Data
// names use '\' and disk names '/': both count as separators.
#include <string_view>

// Whether the name stays inside its folder. An empty name does.
bool IsConfinedName(std::string_view name);

// The rule with a note on standard error for a refused name, naming its use ("scene", "music"...).
// Callers open nothing for a refused name.
bool AcceptConfinedName(std::string_view name, const char* use);
