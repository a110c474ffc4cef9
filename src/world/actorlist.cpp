#include "world/actorlist.h"

#include <optional>
#include <vector>

#include "actors/gameactor.h"

CActorList& CActorList::operator=(std::initializer_list<CGameActor*> actors) {
  clear();
  for (CGameActor* actor : actors) push_back(actor);
  return *this;
}

void CActorList::push_back(CGameActor* actor) {
  m_nodes.push_back(Node{actor, m_nextOrder++, actor->m_gid});
  const Nodes::iterator node = std::prev(m_nodes.end());
  File(node);
  m_byActor.emplace(actor, node);
}

void CActorList::remove(const CGameActor* actor) {
  const auto [first, last] = m_byActor.equal_range(actor);
  std::vector<Nodes::iterator> nodes;
  for (auto it = first; it != last; ++it) nodes.push_back(it->second);
  for (Nodes::iterator node : nodes) Unlink(node);
}

CActorList::const_iterator CActorList::erase(const_iterator at) {
  // A list's const iterator names its node; erasing nothing turns it into the mutable one.
  return const_iterator(Unlink(m_nodes.erase(at.m_it, at.m_it)));
}

void CActorList::clear() {
  m_nodes.clear();
  m_byId.clear();
  m_byActor.clear();
}

CGameActor* CActorList::Find(int32_t id) const {
  const std::optional<Nodes::iterator> node = FirstOf(id);
  return node ? (*node)->actor : nullptr;
}

CGameActor* CActorList::TakeFirst(int32_t id) {
  const std::optional<Nodes::iterator> node = FirstOf(id);
  if (!node) return nullptr;
  CGameActor* actor = (*node)->actor;
  Unlink(*node);
  return actor;
}

void CActorList::Rekey(const CGameActor* actor) {
  const auto [first, last] = m_byActor.equal_range(actor);
  for (auto it = first; it != last; ++it) {
    if (it->second->key != actor->m_gid) Move(it->second, actor->m_gid);
  }
}

void CActorList::Resync() {
  for (auto node = m_nodes.begin(); node != m_nodes.end(); ++node) {
    if (node->key != node->actor->m_gid) Move(node, node->actor->m_gid);
  }
}

std::optional<CActorList::Nodes::iterator> CActorList::FirstOf(int32_t id) const {
  const auto filed = m_byId.find(id);
  if (filed == m_byId.end()) return std::nullopt;
  // Entries whose actor changed its id since are passed over: the actor is no longer of this id.
  for (const auto& [order, node] : filed->second) {
    ++m_examined;
    if (node->actor->m_gid == id) return node;
  }
  return std::nullopt;
}

void CActorList::File(Nodes::iterator node) { m_byId[node->key].emplace(node->order, node); }

void CActorList::Unfile(Nodes::iterator node) {
  const auto filed = m_byId.find(node->key);
  if (filed == m_byId.end()) return;
  filed->second.erase(node->order);
  if (filed->second.empty()) m_byId.erase(filed);
}

void CActorList::Move(Nodes::iterator node, int32_t key) {
  Unfile(node);
  node->key = key;
  File(node);
}

CActorList::Nodes::iterator CActorList::Unlink(Nodes::iterator node) {
  Unfile(node);
  const auto [first, last] = m_byActor.equal_range(node->actor);
  for (auto it = first; it != last; ++it) {
    if (it->second == node) {
      m_byActor.erase(it);
      break;
    }
  }
  return m_nodes.erase(node);
}
