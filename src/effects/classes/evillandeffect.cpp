#include "effects/classes/evillandeffect.h"

#include <algorithm>

#include "3dlib/texture.h"
#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/multitexparticle.h"
#include "effects/particles/particleview.h"
#include "world/ground.h"
#include "world/world.h"

REGISTER_EFFECT_CLASS(CEvilLandEffect);

namespace {

constexpr const char* kEvilLandPicture = "effect\\EVILLAND\\demonground.tga";
constexpr const char* kEvilLandMask = "effect\\EVILLAND\\demonground_alpha_translucent.tga";
// The cell particle's tags: the effect kind, a 1, its column and its row.
constexpr int kEvilLandKindTag = 0;
constexpr int kEvilLandMarkTag = 1;
constexpr int kEvilLandColumnTag = 2;
constexpr int kEvilLandRowTag = 3;
constexpr int32_t kEvilLandCellMark = 1;

// The share of one cell of the patch in a texture: only the used part of its surface is spread.
void EvilLandShare(const CTexture* texture, int32_t side, float& du, float& dv) {
  du = dv = 1.0f / static_cast<float>(side);
  if (!texture || texture->GetWidth() == 0 || texture->GetHeight() == 0) return;
  du = static_cast<float>(texture->GetUsedWidth()) / static_cast<float>(texture->GetWidth()) / static_cast<float>(side);
  dv = static_cast<float>(texture->GetUsedHeight()) / static_cast<float>(texture->GetHeight()) /
       static_cast<float>(side);
}

// Corners 0 to 3 of cell (c, r): (c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1).
void EvilLandCorners(float uv[CMultiTexParticle::kCorners][2], int32_t c, int32_t r, float du, float dv) {
  for (int k = 0; k < CMultiTexParticle::kCorners; ++k) {
    uv[k][0] = static_cast<float>(c + k % 2) * du;
    uv[k][1] = static_cast<float>(r + k / 2) * dv;
  }
}

}  // namespace

CEvilLandEffect::~CEvilLandEffect() { CEvilLandEffect::Release(); }

int32_t CEvilLandEffect::SideForParameter(int32_t parameter) { return std::clamp(parameter, 0, kMostSide); }

void CEvilLandEffect::OnCreate() {
  m_side = SideForParameter(m_parameter);
  if (m_side == 0) return;
  CTexture* picture = FindTexture(kEvilLandPicture);
  CTexture* mask = FindTexture(kEvilLandMask);
  float du1 = 0, dv1 = 0, du2 = 0, dv2 = 0;
  EvilLandShare(picture, m_side, du1, dv1);
  EvilLandShare(mask, m_side, du2, dv2);
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  m_cells.reserve(static_cast<size_t>(m_side) * static_cast<size_t>(m_side));
  for (int32_t r = 0; r < m_side; ++r) {
    for (int32_t c = 0; c < m_side; ++c) {
      auto* cell = static_cast<CMultiTexParticle*>(pools->NewMultiTexParticle(m_position, -1));
      if (!cell) continue;
      cell->m_tags[kEvilLandKindTag] = m_kind;
      cell->m_tags[kEvilLandMarkTag] = kEvilLandCellMark;
      cell->m_tags[kEvilLandColumnTag] = c;
      cell->m_tags[kEvilLandRowTag] = r;
      cell->m_texture1 = picture;
      cell->m_texture2 = mask;
      EvilLandCorners(cell->m_uv1, c, r, du1, dv1);
      EvilLandCorners(cell->m_uv2, c, r, du2, dv2);
      cell->AllocVertices(CMultiTexParticle::kCorners);
      m_cells.push_back(cell);
    }
  }
}

void CEvilLandEffect::Update() {
  for (CMultiTexParticle* cell : m_cells) cell->m_vScroll += kScrollStep;
}

const C3dGround* CEvilLandEffect::Ground() const {
  const CWorld* world = SceneWorld();
  return world ? world->GetGround() : nullptr;
}

CTexture* CEvilLandEffect::FindTexture(const char* name) const { return EffectTexture(name); }

void CEvilLandEffect::Render() {
  const C3dGround* ground = Ground();
  const ParticleCamera camera = CurrentParticleCamera();
  if (m_cells.empty() || !ground || !camera.view) return;
  int32_t cx = 0, cy = 0, subX = 0, subY = 0;
  if (!SceneWorldToCell(m_position.x, m_position.z, cx, cy, subX, subY)) return;
  const int32_t half = m_side / 2;
  for (CMultiTexParticle* cell : m_cells) {
    cell->RenderOnGround(*ground, *camera.view, cx + cell->m_tags[kEvilLandColumnTag] - half,
                         cy + cell->m_tags[kEvilLandRowTag] - half);
  }
}

void CEvilLandEffect::Release() {
  for (CMultiTexParticle* cell : m_cells) CEffectMemoryMgr::FreeParticle(cell);
  m_cells.clear();
}
