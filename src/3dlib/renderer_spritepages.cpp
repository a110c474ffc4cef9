// Sprite texture pages: palette sprite frames packed into shared 16-bit page textures, one size
// class per page, each cell holding one (image, palette) pair until it goes unused.
#include <algorithm>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/syslib/keeptime.h"
#include "platform/clock.h"
#include "resources/sprres.h"

uint64_t g_spritePlacementEpoch = 1;

namespace {

// The page side for an image side: 256, or the next multiple of 256 above it.
int PageSide(int side) { return side <= 256 ? 256 : (side / 256 + 1) * 256; }

// A cell that never held an image is free whatever the clock says (it starts near 0 after boot
// and after every wrap); a used one once its image has gone unused for the reuse time.
bool SlotFree(const SpritePageSlot& slot, uint32_t lastUse, uint32_t now) {
  return !slot.used || now - lastUse > CFrameRenderer::kSpriteSlotReuseMs;
}

// Whether an image lies inside one cell of the page.
bool FitsCell(const SpritePage& page, int w, int h) { return w <= page.cellWidth && h <= page.cellHeight; }

size_t SlotIndex(const SpritePage& page, const SpritePageSlot& slot) {
  return static_cast<size_t>(&slot - page.slots.data());
}

void RememberSlot(const SprImg* image, const uint32_t* palette, SpritePage& page, SpritePageSlot& slot) {
  image->pageHint = SpritePageHint{g_spritePlacementEpoch, palette, page.texture,
                                   &page.slotLastUse[SlotIndex(page, slot)], slot.u0, slot.v0, slot.u1, slot.v1};
}

}  // namespace

uint32_t SpritePage::LastUse(uint32_t now) const {
  // The latest is the one least far behind now (times wrap around).
  uint32_t latest = lastUse;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].used && now - slotLastUse[i] < now - latest) latest = slotLastUse[i];
  }
  return latest;
}

int CFrameRenderer::SpriteSizeClass(int w, int h) {
  const int W = w <= 32 ? 0 : w <= 64 ? 5 : w <= 128 ? 10 : w <= 256 ? 15 : 20;
  const int H = h <= 32 ? 0 : h <= 64 ? 1 : h <= 128 ? 2 : h <= 256 ? 3 : 4;
  return W + H;
}

CTexture* CFrameRenderer::FindSpriteTextureSlow(const SprImg* image, const uint32_t* palette,
                                                SpriteTexCoords* out) {
  if (!image) return nullptr;
  auto it = m_spriteSlots.find(KeyOf(image, palette));
  if (it == m_spriteSlots.end()) return nullptr;
  SpritePage& page = *it->second.page;
  SpritePageSlot& slot = page.slots[it->second.slot];
  page.slotLastUse[it->second.slot] = page.lastUse = m_spriteTime;
  RememberSlot(image, palette, page, slot);
  if (out) *out = SpriteTexCoords{slot.u0, slot.v0, slot.u1, slot.v1};
  return page.texture;
}

CTexture* CFrameRenderer::FillSpriteSlot(SpritePage& page, SpritePageSlot& slot, const SprImg* image,
                                         const uint32_t* palette, uint32_t now, SpriteTexCoords* out) {
  ++g_spritePlacementEpoch;
  if (slot.used) {
    auto old = m_spriteSlots.find(SpriteKey{slot.serial, slot.index, slot.palette});
    if (old != m_spriteSlots.end() && &old->second.page->slots[old->second.slot] == &slot) m_spriteSlots.erase(old);
  }
  slot.used = true;
  slot.serial = image->serial;
  slot.index = image->index;
  slot.palette = palette;
  // The coordinates come from the texture's real size: a page of 768 texels lives in a texture of
  // 1024.
  const float texW = static_cast<float>(std::max<uint32_t>(page.texture->GetWidth(), 1));
  const float texH = static_cast<float>(std::max<uint32_t>(page.texture->GetHeight(), 1));
  slot.u1 = static_cast<float>(slot.x + image->width) / texW;
  slot.v1 = static_cast<float>(slot.y + image->height) / texH;
  if (ClientInfo.ServiceType == kServiceGermany) {
    if (image->width > 64) slot.u1 -= 0.005f;
    if (image->height > 64) slot.v1 -= 0.005f;
  }
  page.texture->UploadRleSprite(slot.x, slot.y, page.cellWidth, page.cellHeight, image->Rle(), palette);
  const size_t index = SlotIndex(page, slot);
  page.slotLastUse[index] = page.lastUse = now;
  m_spriteSlots.try_emplace(KeyOf(image, palette), SpriteSlotRef{&page, index});
  RememberSlot(image, palette, page, slot);
  if (out) *out = SpriteTexCoords{slot.u0, slot.v0, slot.u1, slot.v1};
  return page.texture;
}

CTexture* CFrameRenderer::GetSpriteTexture(const SprImg* image, const uint32_t* palette, SpriteTexCoords* out) {
  if (!image) return nullptr;
  const int w = image->width, h = image->height;
  const int sizeClass = SpriteSizeClass(w, h);
  const uint32_t now = m_spriteTime = timeGetTime();
  auto& pages = m_spritePages[sizeClass];
  for (auto& page : pages) {
    if (!FitsCell(*page, w, h)) continue;
    for (size_t i = 0; i < page->slots.size(); ++i) {
      if (SlotFree(page->slots[i], page->slotLastUse[i], now)) {
        return FillSpriteSlot(*page, page->slots[i], image, palette, now, out);
      }
    }
  }
  const int pw = PageSide(w), ph = PageSide(h);
  auto page = std::make_unique<SpritePage>();
  if (w > 256 || h > 256) {
    page->texture = new CTexture(static_cast<uint32_t>(pw), static_cast<uint32_t>(ph), kTextureA1R5G5B5);
  } else if (!m_spareTextures.empty()) {
    page->texture = m_spareTextures.back();
    m_spareTextures.pop_back();
  } else {
    page->texture = new CTexture(256, 256, kTextureA1R5G5B5);
  }
  page->texture->Fill(nullptr, 0);
  // The last width and height steps are open-ended: there the cell spans the page, so that the
  // image that made the page fits its cell and no cell reaches into another.
  page->cellWidth = w > 256 ? std::max(32 << (sizeClass / 5), pw) : 32 << (sizeClass / 5);
  page->cellHeight = h > 256 ? std::max(32 << (sizeClass % 5), ph) : 32 << (sizeClass % 5);
  page->columns = pw / page->cellWidth;
  page->rows = ph / page->cellHeight;
  page->slots.resize(static_cast<size_t>(page->columns) * static_cast<size_t>(page->rows));
  page->slotLastUse.assign(page->slots.size(), 0);
  const float texW = static_cast<float>(std::max<uint32_t>(page->texture->GetWidth(), 1));
  const float texH = static_cast<float>(std::max<uint32_t>(page->texture->GetHeight(), 1));
  for (int r = 0; r < page->rows; ++r) {
    for (int c = 0; c < page->columns; ++c) {
      SpritePageSlot& slot = page->slots[static_cast<size_t>(r * page->columns + c)];
      slot.x = c * page->cellWidth;
      slot.y = r * page->cellHeight;
      slot.u0 = static_cast<float>(slot.x) / texW;
      slot.v0 = static_cast<float>(slot.y) / texH;
    }
  }
  pages.push_back(std::move(page));
  SpritePage& added = *pages.back();
  // The new page's first cell has never been used.
  return FillSpriteSlot(added, added.slots[0], image, palette, now, out);
}

void CFrameRenderer::FreeSpritePage(SpritePage* page) {
  ++g_spritePlacementEpoch;
  for (const SpritePageSlot& slot : page->slots) {
    if (!slot.used) continue;
    auto it = m_spriteSlots.find(SpriteKey{slot.serial, slot.index, slot.palette});
    if (it != m_spriteSlots.end() && it->second.page == page) m_spriteSlots.erase(it);
  }
  if (page->texture && page->texture->GetLockCount() != 0) {
    m_spareTextures.push_back(page->texture);
  } else {
    delete page->texture;
  }
  page->texture = nullptr;
}

void CFrameRenderer::PurgeSpriteTextures() {
  const uint32_t now = m_spriteTime = timeGetTime();
  for (auto& pages : m_spritePages) {
    for (auto& page : pages) {
      if (IsPastKeepTime(page->LastUse(now), now)) FreeSpritePage(page.get());
    }
    std::erase_if(pages, [](const std::unique_ptr<SpritePage>& p) { return p->texture == nullptr; });
  }
}

void CFrameRenderer::ClearSpriteTextures() {
  for (auto& pages : m_spritePages) {
    for (auto& page : pages) FreeSpritePage(page.get());
    pages.clear();
  }
}
