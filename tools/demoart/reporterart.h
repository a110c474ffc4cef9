#pragma once
// The macro reporter's pictures under the interface folder: the selection switch
// "btn_q_active.bmp" (off) and "btn_q_active_a.bmp" (on), the rows' remove crosses
// "basic_interface\que_close_on.bmp" and "que_close_off.bmp", and OK's disabled look
// "btn_ok_c.bmp".
#include <string>

// False when a file cannot be written.
bool WriteReporterArt(const std::string& interface);
