#pragma once

#include "context/chatcommandswitch.h"
// Whether the one context is made yet (contextaccess.cpp); the narrow accessors of the feature
// headers answer null until it is.

bool HasClientContext();
