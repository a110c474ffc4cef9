#pragma once
// TEMPORARY (layers of the game half): the formatting of message-table texts lives in
// data/msgformat.h. This header only keeps the login replies building until they include that
// one; remove it then.
#include "data/msgformat.h"
