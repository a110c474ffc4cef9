#include "core/shell/shellstate.h"

ShellStateData ShellState;
