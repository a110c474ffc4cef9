#pragma once
// The fixed key material of the login ciphers, as settings: built-in defaults that the settings
// store may replace before the first login (the binary values "CIPHERKEY" and "CIPHERCHAIN", 32
// bytes each, under the client's registry key).
//
// RijndaelDecryptBlock24/32 use the key and chain arrays (the 24-byte form their first 24 bytes);
// CAES uses the first 16 bytes of each, its key continuing into its chain block for longer keys.
// So the two key arrays share their first 16 bytes, and CAES's chain block is the first 16 bytes
// of the chain array.
#include "core/config/cipherkeysettings.h"

// The process's settings are StartupState.CipherKeys (core/config/startupstate.h), initially the
// built-in defaults.
const CipherKeySettings& DefaultCipherKeys();

// The value names in the settings store.
inline constexpr const char* kCipherKeyValueName = "CIPHERKEY";
inline constexpr const char* kCipherChainValueName = "CIPHERCHAIN";

// Reads both values from the settings store under the client's registry key (start-up calls it).
// A missing value keeps its default; one that is not 32 bytes of binary data is ignored with a note
// naming it on standard error.
void LoadCipherKeys();
