#pragma once
#include <string>

// The refining window's pictures in the interface's "refining_renewal" folder: the animated
// backgrounds of its states (waiting, ready, processing, success, failure), the refine, return and
// again buttons, the choice marks and the notice's icon; and the icon of the armour it refines.
bool WriteRefiningArt(const std::string& interface);
