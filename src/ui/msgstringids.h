#pragma once
// TEMPORARY (layers of the game half): the message numbers live in data/msgstringids.h. This
// header only keeps the window manager's ui/uiwindowmgr*.cpp building until they include that one;
// remove it then.
#include "data/msgstringids.h"
