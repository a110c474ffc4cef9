#pragma once
// The message table built into the program for service type 0: a whole message file in CP949, cut
// into messages like "msgStringTable.txt" (src/data/builtinmessages.txt, by the generator).
#include <cstddef>

extern const char kBuiltinMessageFile[];
extern const size_t kBuiltinMessageFileSize;
