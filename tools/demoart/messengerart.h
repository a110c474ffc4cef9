#pragma once
// The friend and party list's pictures under the interface folder: the foot strip's three pieces,
// the ten command buttons in their looks (two also greyed), the online mark, and under
// "renewalparty" the leader's crown, the three state marks, the member count's plate and the
// maximize button in three looks.
#include <string>

// False when a file cannot be written.
bool WriteMessengerArt(const std::string& interface);
