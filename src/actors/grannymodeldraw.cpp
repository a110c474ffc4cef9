#include "actors/grannymodeldraw.h"

#include <algorithm>
#include <cmath>

#include "3dlib/renderer.h"
#include "platform/clock.h"
#include "resources/grannymodelres.h"
#include "resources/resourcecache.h"

namespace {

constexpr float kGrannyPi = 3.14159265358979f;
constexpr int kVerticesPerTriangle = 3;

CMatrix FromRows(const float rows[12]) {
  CMatrix m;
  m.m00 = rows[0], m.m01 = rows[1], m.m02 = rows[2];
  m.m10 = rows[3], m.m11 = rows[4], m.m12 = rows[5];
  m.m20 = rows[6], m.m21 = rows[7], m.m22 = rows[8];
  m.tx = rows[9], m.ty = rows[10], m.tz = rows[11];
  return m;
}

}  // namespace

CGrannyModelHolder::CGrannyModelHolder() = default;
CGrannyModelHolder::~CGrannyModelHolder() { Free(); }

bool CGrannyModelHolder::Load(const std::string& modelName) {
  Free();
  CResourceCache* cache = InstanceCResourceCache();
  auto* res = cache ? dynamic_cast<C3dGrannyModelRes*>(cache->GetRes(modelName.c_str())) : nullptr;
  if (!res || !res->GetModel()) return false;
  granny::ModelInstance* instance = granny::Runtime().InstantiateModel(res->GetModel());
  if (!instance) return false;
  res->AddRef();
  m_res = res;
  m_instance = instance;
  const int meshes = std::min(res->GetMeshCount(), kMaxMeshes);
  m_meshes.resize(static_cast<size_t>(meshes));
  for (int i = 0; i < meshes; ++i) {
    Mesh& mesh = m_meshes[static_cast<size_t>(i)];
    const int triangles = std::max(res->GetTriangleCount(i), 0);
    mesh.batch = AllocBatchVertices(triangles);
    // The model deforms every vertex of the mesh into the buffer, whatever its triangles use.
    const size_t corners = static_cast<size_t>(triangles) * kVerticesPerTriangle;
    mesh.vertices.assign(std::max(corners, static_cast<size_t>(res->GetVertexCount(i))), granny::PNT332Vertex{});
  }
  return true;
}

void CGrannyModelHolder::Free() {
  if (m_instance) granny::Runtime().FreeModelInstance(m_instance);
  m_instance = nullptr;
  m_meshes.clear();
  if (m_res) m_res->Release();
  m_res = nullptr;
}

const OwnedBatch* CGrannyModelHolder::GetBatch(int mesh) const {
  return mesh >= 0 && mesh < GetMeshCount() ? m_meshes[static_cast<size_t>(mesh)].batch.get() : nullptr;
}

void CGrannyModelHolder::RestartClock() {
  m_lastSampleTime = plat::Clock().Milliseconds();
  m_animClock = 0;
}

void CGrannyModelHolder::Sample(float divisor) {
  if (!m_res || !m_instance) return;
  m_sampleTime = plat::Clock().Milliseconds();
  // The model animates at twice real time; a motion time the server gave as 0 or less (or one that
  // is not a number) would divide by nothing: it plays at normal speed.
  const float seconds = static_cast<float>(m_sampleTime - m_lastSampleTime) / 1000.0f;
  if (!(divisor > 0)) divisor = 1.0f;
  m_animClock += seconds * 2.0f / divisor;
  m_res->SampleAnimation(m_animClock, m_instance);
  m_lastSampleTime = m_sampleTime;
}

CMatrix CGrannyModelHolder::ModelMatrix(const std::string& modelName, float angle, const CVec3& position) {
  CMatrix tilt, yaw, turned, moved, out;
  tilt.MakeXRotation(modelName.find("90") != std::string::npos ? kGrannyPi / 2 : kGrannyPi);
  yaw.MakeYRotation((angle + 180.0f) / 180.0f * kGrannyPi);
  turned.Multiply(tilt, yaw);
  moved.MakeTranslation(position.x, position.y, position.z);
  out.Multiply(turned, moved);
  return out;
}

int CGrannyModelHolder::Draw(const DrawParams& p) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!m_res || !renderer) return 0;
  int drawn = 0;
  for (int i = 0; i < GetMeshCount(); ++i) {
    Mesh& mesh = m_meshes[static_cast<size_t>(i)];
    CTexture* texture = nullptr;
    const uint16_t* indices = nullptr;
    int triangles = 0;
    float rows[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    m_res->m_outputVertices = mesh.vertices.data();
    const void* data = m_res->GetMeshDrawData(i, &texture, &indices, &triangles, rows, nullptr);
    m_res->m_outputVertices = nullptr;
    if (!data || !indices) continue;
    MeshView view{i, static_cast<const granny::PNT332Vertex*>(data), m_res->GetVertexCount(i), texture};
    if (data == mesh.vertices.data())
      view.vertexCount = std::min(view.vertexCount, static_cast<int>(mesh.vertices.size()));
    if (p.needsTexture && !view.texture) continue;
    if (p.inspect && !p.inspect(p.context, view)) continue;
    CMatrix meshModel, full;
    meshModel.Multiply(FromRows(rows), p.model);
    full.Multiply(meshModel, p.view);
    OwnedBatch& batch = *mesh.batch;
    // Never more triangles than the batch was made for, and no corner that names a vertex the mesh
    // does not have (indices come from the file).
    triangles = std::clamp(triangles, 0, static_cast<int>(batch.storage.size()) / kVerticesPerTriangle);
    size_t written = 0;
    for (int t = 0; t < triangles; ++t) {
      const uint16_t* corner = indices + static_cast<ptrdiff_t>(t) * kVerticesPerTriangle;
      if (corner[0] >= view.vertexCount || corner[1] >= view.vertexCount || corner[2] >= view.vertexCount) continue;
      for (int k = 0; k < kVerticesPerTriangle; ++k) {
        const granny::PNT332Vertex& source = view.vertices[corner[k]];
        ScreenVertex& out = batch.storage[written++];
        renderer->ProjectVertex({source.position[0], source.position[1], source.position[2]}, full, out);
        out.u = source.uv[0];
        out.v = source.uv[1];
        const CVec3 normal{source.normal[0], source.normal[1], source.normal[2]};
        const float lit = Dot(normal, p.light);
        const float s = lit > 0 ? std::min(lit, 1.0f) : 0.0f;  // a normal that is not a number: unlit
        const uint32_t shade = static_cast<uint32_t>(static_cast<int32_t>(p.shadeBase + p.shadeRange * s)) & 0xFFu;
        out.diffuse = static_cast<uint32_t>(p.alpha) << 24 | shade << 16 | shade << 8 | shade;
        out.specular = 0xFF000000u;
        m_lastShade = out.diffuse;
      }
    }
    batch.vertices = batch.storage.data();
    batch.vertexCount = static_cast<int32_t>(written);
    batch.texture = view.texture;
    batch.primitiveType = gfx::PT_TRIANGLELIST;
    renderer->AddRenderPoly(&batch, 0);
    ++drawn;
  }
  return drawn;
}
