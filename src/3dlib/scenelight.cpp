#include "3dlib/scenelight.h"

float SceneAmbientColor[3] = {0.3f, 0.3f, 0.3f};
float SceneDiffuseColor[3] = {1.0f, 1.0f, 1.0f};
float SceneDiffuseColor2[3] = {1.0f, 1.0f, 1.0f};
