// The process's swap gate.
#include "context/swapgatestate.h"

SwapGateState SwapGate;
