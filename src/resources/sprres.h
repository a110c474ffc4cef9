#pragma once
// Sprite files (".spr"). Minimal form: no images.
#include "resources/res.h"

class CSprRes : public CRes {};
