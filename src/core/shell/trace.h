#pragma once
// Start-up and shutdown steps written to standard error when KESTRUNE_TRACE is set (for diagnosing
// a client that does not come up, and for the end-to-end tests). Off by default.

void TraceStep(const char* step);
