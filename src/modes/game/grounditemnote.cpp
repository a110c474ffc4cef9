// The trace notes where each new ground item was first drawn lying on the game screen: its id,
// what it is, its cell and the box the mouse takes it by, so that a run under a display can click
// it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/item.h"
#include "modes/game/drawnotes.h"
#include "modes/game/gamemode.h"
#include "platform/log.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace {

// The item's pick entry of this frame anywhere in the tree, or null.
const PickEntry* FindItemPick(const CActorPickNode& node, int32_t gid) {
  for (size_t i = 0; i < node.EntryCount(); ++i) {
    const PickEntry& entry = node.Entry(i);
    if (entry.objectId == gid && entry.kind == CItem::kPickKind) return &entry;
  }
  if (!node.HasChildren()) return nullptr;
  for (int child = 0; child < 4; ++child) {
    if (const PickEntry* found = FindItemPick(*node.Child(child), gid)) return found;
  }
  return nullptr;
}

}  // namespace

void CGameMode::NoteGroundItemOnFirstDraw(int32_t gid, int32_t cellX, int32_t cellY) {
  if (!plat::TraceEnabled()) return;
  std::vector<DrawNoteState::GroundItem>& notes = GameModeDrawNotes(*this).groundItems;
  if (notes.size() >= DrawNoteState::kMaxGroundItems) notes.erase(notes.begin());
  notes.push_back({gid, cellX, cellY});
}

void CGameMode::NoteGroundItemsDrawn() {
  std::vector<DrawNoteState::GroundItem>& notes = GameModeDrawNotes(*this).groundItems;
  if (notes.empty() || !m_world) return;
  const auto noted = [this](const DrawNoteState::GroundItem& note) {
    const CItem* item = m_world->FindItem(note.gid);
    // An item taken away before it was drawn is forgotten.
    if (!item) return true;
    // A dropped item falls in first: its box counts once it lies on the ground.
    if (item->m_isFalling) return false;
    const PickEntry* drawn = FindItemPick(ActorPickRoot(), note.gid);
    if (!drawn) return false;
    plat::LogTrace("game: ground item %d (%dx%d) at %d %d, drawn at %d %d %d %d", note.gid, item->m_itemId,
                   static_cast<int>(item->m_amount), note.cellX, note.cellY, static_cast<int>(drawn->left),
                   static_cast<int>(drawn->top), static_cast<int>(drawn->right), static_cast<int>(drawn->bottom));
    return true;
  };
  notes.erase(std::remove_if(notes.begin(), notes.end(), noted), notes.end());
}
