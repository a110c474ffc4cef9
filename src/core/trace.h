#pragma once
// Start-up and shutdown steps written to standard error when KESTRUNE_TRACE is set (for diagnosing
// a client that does not come up, for the end-to-end tests and for timing the start): each line
// reads "kestrune: <step> (at <milliseconds> ms)", the time read from the system's monotonic clock,
// which a parent process reads too, so that it can tell how long the start took. Off by default.

void TraceStep(const char* step);
