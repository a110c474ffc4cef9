#pragma once
// The vocabulary of the 3D device: render and texture-stage states, their values, pixel formats,
// vertex layouts and device capabilities. The numbers are Direct3D 7's, so the renderer reads as it
// was designed and a recorded call trace can be compared with the design step by step.
#include <cstdint>

namespace gfx {

enum RenderState : uint32_t {
  RS_TEXTUREPERSPECTIVE = 4,
  RS_ZENABLE = 7,
  RS_ZWRITEENABLE = 14,
  RS_ALPHATESTENABLE = 15,
  RS_SRCBLEND = 19,
  RS_DESTBLEND = 20,
  RS_CULLMODE = 22,
  RS_ZFUNC = 23,
  RS_ALPHAREF = 24,
  RS_ALPHAFUNC = 25,
  RS_ALPHABLENDENABLE = 27,
  RS_FOGENABLE = 28,
  RS_SPECULARENABLE = 29,
  RS_FOGCOLOR = 34,
  RS_FOGTABLEMODE = 35,
  RS_FOGSTART = 36,  // float bits
  RS_FOGEND = 37,    // float bits
  RS_FOGDENSITY = 38,  // float bits
  RS_COLORKEYENABLE = 41,
  RS_RANGEFOGENABLE = 48,
  RS_TEXTUREFACTOR = 60,
  RS_LIGHTING = 137,
  RS_AMBIENT = 139,
  RS_FOGVERTEXMODE = 140,
};
constexpr uint32_t kRenderStateCount = 256;

enum StageState : uint32_t {
  TSS_COLOROP = 1,
  TSS_COLORARG1 = 2,
  TSS_COLORARG2 = 3,
  TSS_ALPHAOP = 4,
  TSS_ALPHAARG1 = 5,
  TSS_ALPHAARG2 = 6,
  TSS_TEXCOORDINDEX = 11,
  TSS_ADDRESS = 12,  // sets ADDRESSU and ADDRESSV together
  TSS_ADDRESSU = 13,
  TSS_ADDRESSV = 14,
  TSS_BORDERCOLOR = 15,
  TSS_MAGFILTER = 16,
  TSS_MINFILTER = 17,
  TSS_MIPFILTER = 18,
};
constexpr uint32_t kStageStateCount = 32;
constexpr uint32_t kStageCount = 8;

enum TextureOp : uint32_t {
  TOP_DISABLE = 1,
  TOP_SELECTARG1 = 2,
  TOP_SELECTARG2 = 3,
  TOP_MODULATE = 4,
  TOP_MODULATE2X = 5,
  TOP_MODULATE4X = 6,
  TOP_ADD = 7,
  TOP_ADDSIGNED = 8,
  TOP_ADDSIGNED2X = 9,
  TOP_SUBTRACT = 10,
  TOP_ADDSMOOTH = 11,
  TOP_BLENDDIFFUSEALPHA = 12,
  TOP_BLENDTEXTUREALPHA = 13,
  TOP_BLENDFACTORALPHA = 14,
  TOP_BLENDTEXTUREALPHAPM = 15,
  TOP_BLENDCURRENTALPHA = 16,
  TOP_MODULATEALPHA_ADDCOLOR = 18,
  TOP_MODULATECOLOR_ADDALPHA = 19,
  TOP_MODULATEINVALPHA_ADDCOLOR = 20,
  TOP_MODULATEINVCOLOR_ADDALPHA = 21,
  TOP_BUMPENVMAP = 22,
  TOP_BUMPENVMAPLUMINANCE = 23,
};

enum TextureArg : uint32_t {
  TA_DIFFUSE = 0,
  TA_CURRENT = 1,
  TA_TEXTURE = 2,
  TA_TFACTOR = 3,
  TA_SPECULAR = 4,
  TA_COMPLEMENT = 0x10,
  TA_ALPHAREPLICATE = 0x20,
};

enum BlendFactor : uint32_t {
  BLEND_ZERO = 1,
  BLEND_ONE = 2,
  BLEND_SRCCOLOR = 3,
  BLEND_INVSRCCOLOR = 4,
  BLEND_SRCALPHA = 5,
  BLEND_INVSRCALPHA = 6,
  BLEND_DESTALPHA = 7,
  BLEND_INVDESTALPHA = 8,
  BLEND_DESTCOLOR = 9,
  BLEND_INVDESTCOLOR = 10,
  BLEND_SRCALPHASAT = 11,
};

enum CompareFunc : uint32_t {
  CMP_NEVER = 1,
  CMP_LESS = 2,
  CMP_EQUAL = 3,
  CMP_LESSEQUAL = 4,
  CMP_GREATER = 5,
  CMP_NOTEQUAL = 6,
  CMP_GREATEREQUAL = 7,
  CMP_ALWAYS = 8,
};

enum CullMode : uint32_t { CULL_NONE = 1, CULL_CW = 2, CULL_CCW = 3 };

enum TextureAddress : uint32_t { TADDRESS_WRAP = 1, TADDRESS_MIRROR = 2, TADDRESS_CLAMP = 3, TADDRESS_BORDER = 4 };

// MAGFILTER and MINFILTER: point 1, linear 2. MIPFILTER: none 1, point 2, linear 3.
enum TextureFilter : uint32_t { TFILTER_POINT = 1, TFILTER_LINEAR = 2 };
enum MipFilter : uint32_t { TFP_NONE = 1, TFP_POINT = 2, TFP_LINEAR = 3 };

enum FogModeKind : uint32_t { FOG_NONE = 0, FOG_EXP = 1, FOG_EXP2 = 2, FOG_LINEAR = 3 };

enum PrimitiveType : uint32_t {
  PT_POINTLIST = 1,
  PT_LINELIST = 2,
  PT_LINESTRIP = 3,
  PT_TRIANGLELIST = 4,
  PT_TRIANGLESTRIP = 5,
  PT_TRIANGLEFAN = 6,
};

enum TransformKind : uint32_t { TRANSFORM_WORLD = 1, TRANSFORM_VIEW = 2, TRANSFORM_PROJECTION = 3 };

enum ClearFlags : uint32_t { CLEAR_TARGET = 1, CLEAR_ZBUFFER = 2, CLEAR_STENCIL = 4 };

// Pre-transformed vertex formats: x, y in pixels, z in 0..1, rhw = 1 / depth.
constexpr uint32_t kFvfScreen = 0x1C4;   // one texture coordinate set
constexpr uint32_t kFvfScreen2 = 0x2C4;  // two texture coordinate sets

struct ScreenVertex {
  float x, y, z, rhw;
  uint32_t diffuse;   // 0xAARRGGBB
  uint32_t specular;  // its alpha byte is the fog factor
  float u, v;
};
static_assert(sizeof(ScreenVertex) == 32);

struct ScreenVertex2 {
  float x, y, z, rhw;
  uint32_t diffuse;
  uint32_t specular;
  float u1, v1, u2, v2;
};
static_assert(sizeof(ScreenVertex2) == 40);

inline uint32_t VertexStride(uint32_t fvf) { return fvf == kFvfScreen2 ? 40u : 32u; }

// Pixel format flags (DirectDraw's numbers).
enum PixelFormatFlags : uint32_t {
  PF_ALPHAPIXELS = 0x1,
  PF_RGB = 0x40,
  PF_ZBUFFER = 0x400,
  PF_STENCILBUFFER = 0x4000,
  PF_BUMPDUDV = 0x80000,
};

struct PixelFormat {
  uint32_t flags = 0;
  uint32_t bitsPerPixel = 0;  // for a depth buffer: the z depth
  uint32_t rMask = 0;         // du mask for bump formats; stencil mask for depth buffers
  uint32_t gMask = 0;         // dv mask for bump formats
  uint32_t bMask = 0;
  uint32_t aMask = 0;
  bool operator==(const PixelFormat&) const = default;
};

// The pixel formats every backend offers for textures and plain surfaces.
constexpr PixelFormat kFormatA1R5G5B5{PF_RGB | PF_ALPHAPIXELS, 16, 0x7C00, 0x03E0, 0x001F, 0x8000};
constexpr PixelFormat kFormatA4R4G4B4{PF_RGB | PF_ALPHAPIXELS, 16, 0x0F00, 0x00F0, 0x000F, 0xF000};
constexpr PixelFormat kFormatR5G6B5{PF_RGB, 16, 0xF800, 0x07E0, 0x001F, 0};
constexpr PixelFormat kFormatX1R5G5B5{PF_RGB, 16, 0x7C00, 0x03E0, 0x001F, 0};
constexpr PixelFormat kFormatA8R8G8B8{PF_RGB | PF_ALPHAPIXELS, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
constexpr PixelFormat kFormatX8R8G8B8{PF_RGB, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};
constexpr PixelFormat kFormatBumpDuDv{PF_BUMPDUDV, 16, 0x00FF, 0xFF00, 0, 0};

struct DeviceCaps {
  uint32_t minTextureWidth = 1;
  uint32_t minTextureHeight = 1;
  uint32_t maxTextureWidth = 2048;
  uint32_t maxTextureHeight = 2048;
  uint32_t maxTextureAspectRatio = 0;  // 0 = unlimited
  uint32_t maxTextureBlendStages = 8;
  bool modulateAlphaAddColor = true;  // the texture operation MODULATEALPHA_ADDCOLOR
  bool linearMipLinear = true;        // trilinear filtering
  bool fogVertex = true;              // fog factor taken from the vertices
  bool zBufferlessHsr = false;        // hidden-surface removal without a z-buffer
  bool bumpEnvMap = true;
  bool bumpEnvMapLuminance = true;
};

struct Matrix4 {
  float m[4][4] = {};
};

struct Light {
  uint32_t type = 0;  // 3 = directional
  float diffuse[4] = {};
  float specular[4] = {};
  float ambient[4] = {};
  float position[3] = {};
  float direction[3] = {};
};
constexpr uint32_t kLightDirectional = 3;

}  // namespace gfx
