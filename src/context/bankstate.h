#pragma once
// The money bank as the client keeps it: the balance the server reported last, and the guild
// storage's standing. The reply handlers write it; the bank window only reads it when it draws.
#include <cstdint>

struct BankState {
  int64_t m_bankBalance = 0;
  // The guild storage while it is open to the player: opened, held by another member, and what
  // the player may do there (0: nothing).
  uint8_t m_guildStorageOpen = 0;
  uint8_t m_guildStorageInUse = 0;
  int16_t m_guildStoragePermission = 0;

  void Reset() { *this = BankState(); }
};

// The context's m_bank, null before the context is made (contextaccess.cpp).
BankState* ContextBank();
