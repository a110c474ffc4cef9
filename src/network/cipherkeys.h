#pragma once
// The fixed key material of the login ciphers, as settings: built-in defaults that the settings
// store may replace before the first login (the binary values "CIPHERKEY" and "CIPHERCHAIN", 32
// bytes each, under the client's registry key).
//
// RijndaelDecryptBlock24/32 use the key and chain arrays (the 24-byte form their first 24 bytes);
// CAES uses the first 16 bytes of each, its key continuing into its chain block for longer keys.
// So the two key arrays share their first 16 bytes, and CAES's chain block is the first 16 bytes
// of the chain array.
#include <cstdint>

struct CipherKeySettings {
  uint8_t key[32];
  uint8_t chain[32];
};

// The process-wide settings, initially the built-in defaults.
CipherKeySettings& CipherKeys();
const CipherKeySettings& DefaultCipherKeys();

// The value names in the settings store.
inline constexpr const char* kCipherKeyValueName = "CIPHERKEY";
inline constexpr const char* kCipherChainValueName = "CIPHERCHAIN";

// Reads both values from the settings store under the client's registry key (start-up calls it).
// A missing value keeps its default; one that is not 32 bytes of binary data is ignored with a note
// naming it on standard error.
void LoadCipherKeys();
