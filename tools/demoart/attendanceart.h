#pragma once
#include <string>

// The attendance window's pictures in the interface's "check_attendance" folder: its calendar
// background, the OK button, today's slot in its two blink phases and pressed, and the marks laid
// over checked days.
bool WriteAttendanceArt(const std::string& interface);
