#include "network/connectionflags.h"

ConnectionFlagState ConnectionFlags;
