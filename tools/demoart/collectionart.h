#pragma once
// The collection slot machine (window 196): DATA_DIR/sprite/collection_slotmachine.spr and .act, a
// cabinet with three reels and a lever. Action 0 (idle) turns the reels slowly over four motions;
// action 1 (the spin) has eight, the reels showing other symbols each: motion 3 three unlike
// symbols (the loss's stop), motion 7 three red sevens (the win's stop).
#include <string>

bool WriteCollectionMachineArt(const std::string& data);
