#pragma once
// TEMPORARY (layers of the game half): the message table lives in data/msgstringtable.h and the
// interface picture names in ui/uipath.h. This header only keeps the files that still name it
// (the window manager's ui/uiwindowmgr*.cpp and the login replies) building until they include
// those two; remove it then.
#include "data/msgstringtable.h"
#include "ui/uipath.h"
