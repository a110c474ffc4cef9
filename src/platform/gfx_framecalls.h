#pragma once
// The calls of a frame that the devices which take every one of them over (the frame journal, the
// recording device) declare: one list, so that both follow the interface alike.
#include "platform/gfx_device.h"

// clang-format off
#define GFX_FRAME_CALL_OVERRIDES                                                                        \
  bool BeginScene() override;                                                                           \
  void EndScene() override;                                                                             \
  void Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) override;     \
  void SetRenderState(RenderState state, uint32_t value) override;                                      \
  void SetTextureStageState(uint32_t stage, StageState state, uint32_t value) override;                 \
  void SetTexture(uint32_t stage, Surface* surface) override;                                           \
  void SetTransform(TransformKind kind, const Matrix4& matrix) override;                                \
  void SetLight(uint32_t index, const Light& light) override;                                           \
  void LightEnable(uint32_t index, bool enable) override;                                               \
  void DrawPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount)      \
      override;                                                                                         \
  void DrawIndexedPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount, \
                            const uint16_t* indices, uint32_t indexCount) override;                     \
  int32_t Present(bool waitForVerticalBlank) override
// clang-format on
