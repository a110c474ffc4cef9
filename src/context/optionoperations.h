#pragma once
// The options store (clientcontext_options.cpp) and the external settings
// (clientcontext_external.cpp), read from and written to the data scripts.
#include <span>
#include <string>

#include "context/externalsettings.h"

class CClientContext;

// The external-settings script of the service and edition, then its values into
// m_externalSettings; a level limit the script lacks raises "Error ExternSettings Value".
void LoadExternalSettings(CClientContext& context);
// Reads the keys' values; false when any stayed -1.
bool ReadExternalSettingKeys(CClientContext& context, std::span<const ExternalSettings::Key> keys);
// The options store: LoadOptions copies the saved options out of the data scripts into the
// context, ScreenState, RenderOptions, the sound manager and the skin; SaveOptions rewrites
// "SaveData\OptionInfo.lua" with the command script's part and one line per option.
void LoadOptions(CClientContext& context);
void SaveOptions(CClientContext& context);
// The 43 option lines in their order, as SaveOptions writes them after the script's part.
std::string BuildOptionLines(const CClientContext& context);
