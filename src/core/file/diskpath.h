#pragma once
// Data names are CP949 with '\' separators and ignore case; disk paths are UTF-8 with '/'.
#include <string>

// The on-disk path of a name: CP949 becomes UTF-8, '\' becomes '/', a ".." after a folder name
// takes that folder back out, and every existing component is matched without regard to the case
// of ASCII letters.
std::string DiskPathOf(const std::string& name);

// The same conversion without any lookup: the name as it is spelt on disk below a folder of one's
// own choosing (the pack tool's listings and extractions).
std::string DiskNameOf(const std::string& name);

// The data name of an on-disk (UTF-8, '/') path: the reverse conversion, without any lookup.
std::string DataNameOf(const std::string& diskPath);
