#include "context/monsterinfostate.h"

MonsterInfoState MonsterInfoTarget;
