#pragma once
// Texts that become parts of file names (screenshot and replay names).
#include <string>

// Replaces each of '"', '*', '/', ':', '<', '>', '?', '\' and '|' with '_'.
void MakeSafeFileName(std::string& name);
