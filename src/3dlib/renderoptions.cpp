#include "3dlib/renderoptions.h"

RenderOptionsData RenderOptions;
