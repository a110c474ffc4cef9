#pragma once
// The money bank as the client keeps it: the balance the server reported last. The bank's reply
// handlers write it; the bank window only reads it when it draws.
#include <cstdint>

struct BankState {
  int64_t m_bankBalance = 0;

  void Reset() { *this = BankState(); }
};

// The context's m_bank, null before the context is made (contextaccess.cpp).
BankState* ContextBank();
