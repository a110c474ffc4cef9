#pragma once
// Bitmap images. Minimal form: no pixels.
#include "resources/res.h"

class CBitmapRes : public CRes {};
