#pragma once

namespace plat {

// SIGTERM and SIGINT ask the client to close, as the window's close button does: the handler only
// records the request; the window service turns it into WM_CLOSE at its next PeekMessage.
void InstallTerminationHandlers();
// True once per received signal: the flag is cleared by reading it.
bool TakeTerminationRequest();
// Whether a request waits, without taking it: long work (a script call) ends early on it, and the
// window service still turns it into WM_CLOSE.
bool TerminationPending();
// The dispositions of SIGTERM and SIGINT as they were before InstallTerminationHandlers, and no
// request waiting: a program that makes window services and drops them (the tests, in one
// process) leaves neither the handlers nor a request behind for what runs after.
void ResetTerminationHandlers();

}  // namespace plat
