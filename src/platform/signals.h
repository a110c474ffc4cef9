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

}  // namespace plat
