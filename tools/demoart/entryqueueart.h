#pragma once
#include <string>

// The entry queue windows' pictures: in the interface's "battle_field" folder the three apply
// buttons, the help button and the demo battlefield's picture; beside the dialog buttons the
// stand-by window's cancel-waiting button (each button normal, "_a" hover, "_b" pressed).
bool WriteEntryQueueArt(const std::string& interface);
