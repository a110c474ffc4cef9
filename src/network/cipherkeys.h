#pragma once
// The fixed key material of the login ciphers, as settings: built-in defaults that the client's
// configuration may replace before the first login.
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
