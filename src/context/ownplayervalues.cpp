#include "context/ownplayervalues.h"

OwnPlayerValues OwnPlayer;
