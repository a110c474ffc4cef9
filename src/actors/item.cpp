// A dropped item: its appearance from the server's record, its hop and glint, its drawing and its
// pick record.
#include "actors/item.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "context/itempaths.h"
#include "data/iteminfomgr.h"
#include "data/itemtexttables.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "resources/attrres.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace {

constexpr float kItemTickMs = 24.0f;
constexpr int32_t kGlintPeriod = 92;
constexpr int32_t kGlintFrom = 89;  // ticks 90 and 91 of each period glint
constexpr float kFallLift = 15.0f;  // up is -y
constexpr float kFallStartSpeed = -0.6f;
constexpr float kFallAcceleration = 0.083f;
constexpr float kItemShadowScale = 0.4f;
constexpr float kItemPickDepth = 300.0f;
constexpr float kItemPickLeast = 34.0f;
constexpr int kMsgItemAmount = 183;  // "%s: %d ea"
constexpr int32_t kFirstClassEffect = 1187;
constexpr int32_t kItemClassCount = 5;

// The display name of an item number, the unidentified one for an unidentified item.
const char* ItemDisplayName(int32_t number, bool identified) {
  const ItemTextEntry& entry = GetItemTextEntry(number);
  const char* name = identified ? entry.identifiedName : entry.unidentifiedName;
  return name ? name : "";
}

}  // namespace

CItem::CItem() {
  m_worldLists = kWorldListItem;
  m_hasShadow = 1;
  m_isPickable = 1;
  m_scale = 1.0f;
  m_overrideColor = kGlintColor;
}

int32_t CItem::GetDropClassEffect(int32_t itemClass) {
  if (itemClass < 1 || itemClass > kItemClassCount) return -1;
  return kFirstClassEffect + itemClass - 1;
}

intptr_t CItem::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kMsgAppear) return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1) Appear(*reinterpret_cast<const ItemAppearRecord*>(a1));
  return 0;
}

float CItem::GroundHeight() const {
  const CWorld* world = ActorHooks.world();
  return world && world->m_attr ? world->m_attr->GetHeight(m_pos.x, m_pos.z) : 0.0f;
}

void CItem::Appear(const ItemAppearRecord& record) {
  m_itemGid = record.gid;
  m_itemName = record.name;
  // The sub-cell counts sixteenths from the cell's corner; the conversion takes the cell's middle.
  float x = 0, z = 0;
  const float cx = static_cast<float>(record.cellX) + (static_cast<float>(record.subX) - 8.0f) / 16.0f;
  const float cy = static_cast<float>(record.cellY) + (static_cast<float>(record.subY) - 8.0f) / 16.0f;
  if (ActorHooks.cellToWorld(cx, cy, x, z)) {
    m_pos.x = x;
    m_pos.z = z;
  }
  m_pos.y = GroundHeight();
  if (record.isFalling) {
    m_isFalling = 1;
    m_fallSpeed = kFallStartSpeed;
    m_pos.y -= kFallLift;
  } else {
    m_isFalling = 0;
  }
  m_fallStartY = m_pos.y;
  const bool identified = record.identified != 0;
  const std::string path = ItemPaths::GetItemSpritePath(m_itemName.c_str(), identified);
  SetSprRes((path + ".spr").c_str());
  SetActRes((path + ".act").c_str());
  const long number = std::strtol(m_itemName.c_str(), nullptr, 10);
  m_itemId = static_cast<int32_t>(std::clamp<long>(number, INT32_MIN, INT32_MAX));
  m_amount = record.amount;
  m_itemNumber16 = static_cast<uint16_t>(m_itemId);
  m_isIdentified = record.identified;
  m_itemName = FormatMessageText(GetMsgString(kMsgItemAmount),
                                 {ItemDisplayName(m_itemId, identified), static_cast<int>(m_amount)});
  m_stateStartTime = ActorNow();
  if (record.showDropEffect != 1) return;
  const CItemInfoMgr* info = InstanceCItemInfoMgr();
  if (const int32_t drop = info ? info->GetEffectInfo(m_itemId) : -1; drop >= 0) StartDropEffect(drop);
  if (const int32_t cls = GetDropClassEffect(record.itemClass); cls >= 0) StartDropEffect(cls);
}

void CItem::StartDropEffect(int32_t effectId) {
  CEffectMgr* manager = InstanceCEffectMgr();
  if (manager && manager->CreateEffect(m_itemGid, effectId, m_pos, 0, CEffect::kNoParam, false)) return;
  if (CKesEffect* effect = LaunchEffect(effectId, CVec3{}, 0.0f)) {
    effect->HandleMessage(this, kObjectMsgStart, reinterpret_cast<intptr_t>(&m_pos), 0, 0, 0);
  }
}

bool CItem::Update() {
  const float e = static_cast<float>(ActorNow() - m_stateStartTime) / kItemTickMs;
  m_useOverrideColor = static_cast<int64_t>(e) % kGlintPeriod > kGlintFrom ? 1 : 0;
  if (m_isFalling) {
    const float ground = GroundHeight();
    const float y = (e * kFallAcceleration + m_fallSpeed) * e + m_fallStartY;
    if (y > ground || !std::isfinite(y)) {
      m_pos.y = ground;
      m_isFalling = 0;
    } else {
      m_pos.y = y;
    }
  }
  return true;
}

void CItem::Render(const CMatrix& view) {
  if (!m_isVisible) return;
  RenderShadow(view, kItemShadowScale * m_scale);
  RenderBody(view, 0);
}

void CItem::AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY) {
  if (m_isPickable) {
    PickEntry entry;
    entry.left = std::min(bounds.left, bounds.right);
    entry.right = std::max(bounds.left, bounds.right);
    entry.top = bounds.top;
    entry.bottom = bounds.bottom;
    entry.keyA = entry.keyB = bounds.extra + kItemPickDepth;
    entry.objectId = m_itemGid;
    entry.kind = kPickKind;
    entry.type = kPickType;
    const CFrameRenderer* renderer = InstanceCFrameRenderer();
    const float least = kItemPickLeast * (renderer ? renderer->GetScreenRatioY() : 1.0f);
    entry.GrowTo(least);
    ActorPickRoot().AddObject(entry);
  }
  SetOffset2d(screenX, screenY);
}
