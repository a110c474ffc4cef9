#pragma once
// How frames are drawn: the fog and light of the current map, the options that switch parts of a
// frame, the sprite scale of the screen size, the texture detail and the timed overlays. The game
// mode, the map loader and the configuration set them; the renderer and the producers read them.
#include <cstdint>

// The timed screen overlays of the game mode.
struct OverlayState {
  uint8_t gradeState = 0;            // 0 hidden, 1 fading in, 2 fading out
  int32_t gradeAlpha = 0;            // 0..220
  int32_t teamScores[2] = {-1, -1};  // -1: not shown
  int32_t distortionCount = 0;       // units of 8 frames
  uint8_t distortionMode = 0;        // 0 row repeat, 1 row shift, 2 drawn by the actors and effects
  uint16_t distortionPhase = 2;
};

struct RenderOptionsData {
  // Fog of the current map (depths normalised 0..1 over 10..1500), set by the game mode.
  float FogStart = 0.0f;
  float FogEnd = 1.0f;
  uint32_t FogColor = 0;
  float FogDensity = 0.0f;
  // The whole-screen effect a status puts on the scene: its kind (2 turns the screen over) and value.
  int32_t ScreenEffectKind = 0;
  int32_t ScreenEffectValue = 0;
  uint32_t FogMode = 0;
  uint32_t RangeFogOption = 0;
  // The "/lightmap" option (1 by default): ground light maps are drawn only while it is not 0.
  int32_t LightmapOption = 1;
  // Written by SetScreenSize; the actors and the camera read them.
  float ActorSpriteScale = 1.34f;
  float SpriteZoomBase = 0.16f;
  float SpriteZoomX = 0.16f;
  float SpriteZoomY = 0.16f;
  OverlayState Overlays;
  // The "/effect" option (1 by default): the screen distortion runs only while it is not 0.
  int32_t EffectOption = 1;
  // Textures made with the full-resolution flag 0 are created at width / divisor by height /
  // divisor (the texture-detail option; 1 is full size).
  int32_t TextureDetailDivisor = 1;
  // The light of the current map that the ground, the models and the map loader thread read: the
  // unit vector the sun shines from, one ambient and two diffuse colours (red, green, blue, 0 to 1).
  // The world's map load is their one writer.
  float SceneLightDirection[3] = {0.0f, 1.0f, 0.0f};
  float SceneAmbientColor[3] = {0.3f, 0.3f, 0.3f};
  float SceneDiffuseColor[3] = {1.0f, 1.0f, 1.0f};
  float SceneDiffuseColor2[3] = {1.0f, 1.0f, 1.0f};
  // The weather's tint of the scene (each factor 1 - (1 - ambient) x (1 - sky brightness)), written
  // by the game mode's weather step; the ground and the models multiply their colours by it.
  float SceneTint[3] = {1.0f, 1.0f, 1.0f};
  // The actors' sprite factors 3 and 4 (1 and 2 are SpriteZoomX and SpriteZoomY), which the camera
  // recomputes every step; these start values hold for latitude -45 at the reference distance.
  float SpriteFactor3 = 0.000009f;
  float SpriteFactor4 = 0.000036f;
  // Halve sprites while they load (set from the "SPRITEMODE" option); the sprite reader reads them
  // at every load.
  int32_t g_halveSpriteWidth = 0;
  int32_t g_halveSpriteHeight = 0;

  // Back to the values before the configuration and the first map.
  void Reset() { *this = RenderOptionsData(); }
};
extern RenderOptionsData RenderOptions;
