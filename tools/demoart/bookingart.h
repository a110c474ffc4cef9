#pragma once
#include <string>

// The party booking search window's pictures in the interface's "basic_interface" folder: the chat
// button that whispers a recruiter and the more row's picture.
bool WriteBookingArt(const std::string& interface);
