#pragma once
// Whether the current map forbids chat rooms (its map property 29), read as the other current-map
// properties are (clientcontext_mapproperties.cpp).
struct InterfaceState;

bool IsNoChatRoomMap(const InterfaceState& state);
