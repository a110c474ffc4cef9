#pragma once
// Texts that become parts of file names (screenshot and replay names, map names from a server or a
// replay).
#include <string>

// Replaces each of '"', '*', '/', ':', '<', '>', '?', '\' and '|' with '_'.
void MakeSafeFileName(std::string& name);

// The one rule for a name that outside input hands over to become a file name in the client's
// folders: it must name something inside the folder it is taken in. False for an empty name, one
// containing "..", a '/' or '\' byte (also as the second byte of a double-byte character, since
// the disk path turns every '\' byte into a separator) or a control byte.
bool IsPlainFileName(const std::string& name);
