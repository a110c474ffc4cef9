#pragma once
// The process as a fresh one starts, for every test: the listener of the test program puts it back
// before each test and clears it after, so that tests run in one process in any order.
namespace kestest {

// Every manager of the table destroyed and the process-wide ones made anew, the shared state at its
// defaults, the engine's hooks unset, the mode runner without modes.
void ResetProcessState();
// Every manager destroyed and the shared state at its defaults: nothing left for the end of the
// process.
void ClearProcessState();
// The language objects made again, as start-up makes them under the environment as it is now (the
// user's language comes from the locale variables).
void RemakeLanguageObjects();

}  // namespace kestest
