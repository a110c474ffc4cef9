#pragma once
// Case-insensitive lookup of on-disk paths. The game's data names ignore the case of ASCII letters,
// Linux file names do not: a name is matched component by component, and each folder is listed
// once and kept until the folder changes.
#include <string>

namespace plat {

// The on-disk spelling of a UTF-8 path ('/' separators): every component that exists under some
// case is replaced by its spelling on disk; from the first missing component on, the rest stays as
// given. "." and ".." are kept as they are.
std::string ResolvePathCase(const std::string& path);

// Drops every cached folder listing.
void ForgetPathCaseCache();

}  // namespace plat
