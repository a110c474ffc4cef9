#pragma once
// The light of the current map that the model lighting reads: one ambient and two diffuse colours
// (red, green, blue, 0 to 1), set by the map description when it is loaded.
extern float SceneAmbientColor[3];
extern float SceneDiffuseColor[3];
extern float SceneDiffuseColor2[3];
