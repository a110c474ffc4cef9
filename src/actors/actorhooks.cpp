#include "actors/actorhooks.h"

ActorHooksData ActorHooks;
