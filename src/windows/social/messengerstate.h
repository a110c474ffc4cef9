#pragma once
// What the friend and party list shares with the mini party cards for the whole process: the
// function-limit flag, which keeps the member commands, the right-click menu and the row drag from
// acting while the player has set it.

struct MessengerState {
  bool m_functionLimit = false;

  void Reset() { *this = MessengerState(); }
};

// The process's one, made on first use.
MessengerState& Messenger();
