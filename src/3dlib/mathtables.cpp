#include "3dlib/mathtables.h"

void BuildTrigTables() {}
