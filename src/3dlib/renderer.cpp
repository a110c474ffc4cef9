#include "3dlib/renderer.h"

namespace {
CFrameRenderer* g_renderer = nullptr;
}

CFrameRenderer* InstanceCFrameRenderer() { return g_renderer; }

void SetInstanceCFrameRenderer(CFrameRenderer* renderer) { g_renderer = renderer; }
