#pragma once
// The scene objects' messages are a list of the world's (world/scenemessages.h), which the effects
// read too; the actors' files name them through this header.
#include "world/scenemessages.h"
