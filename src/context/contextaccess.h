#pragma once

#include "context/chatcommandswitch.h"
// Whether the one context is made yet (contextaccess.cpp); the narrow accessors of the feature
// headers answer null until it is.

bool HasClientContext();

// The one context, for code that only hands it on; its members need clientcontext.h.
class CClientContext;
CClientContext* InstanceCClientContext();
