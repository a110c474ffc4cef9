#pragma once
// Texts that become parts of file names (screenshot and replay names, map names from a server or a
// replay).
#include <string>

// Replaces each of '"', '*', '/', ':', '<', '>', '?', '\' and '|', and every control byte but the
// zero that ends a fixed field, with '_'.
void MakeSafeFileName(std::string& name);

// A name that outside input hands over to become one file name in the client's folders: the
// confinement rule (core/file/confinedname.h) and, as it names a file of the folder itself, no
// separator. False for an empty name, one containing "..", a '/' or '\' byte (also as the second
// byte of a double-byte character, since the disk path turns every '\' byte into a separator) or a
// control byte.
bool IsPlainFileName(const std::string& name);
