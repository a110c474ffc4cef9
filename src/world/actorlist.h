#pragma once
// The world's actors in the order they came, with a table from game id to the actors filed under
// it, so that a look-up by id meets the actors of that id only: every actor asks for itself and
// others each tick, and a walk of the whole list for each would make a crowded map's tick grow with
// the square of its actors.
//
// An actor is filed under the id it has when it is added. Ids change on a listed actor (its entry
// record comes after it is listed, a vanished actor drops its id): the actor's own id change files
// it anew (Rekey), and Resync files every actor whose id changed behind the list's back, once a
// tick. A look-up never answers an actor whose id is no longer the one asked for.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

class CGameActor;

class CActorList {
  struct Node {
    CGameActor* actor;
    uint64_t order;  // place in the list: later nodes have larger numbers
    int32_t key;     // the id the node is filed under
  };
  using Nodes = std::list<Node>;

 public:
  // Walks the actors in list order; the list is changed through its own calls only.
  class const_iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = CGameActor*;
    using difference_type = std::ptrdiff_t;
    using pointer = CGameActor* const*;
    using reference = CGameActor* const&;

    const_iterator() = default;
    reference operator*() const { return m_it->actor; }
    pointer operator->() const { return &m_it->actor; }
    const_iterator& operator++() {
      ++m_it;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_it;
      return before;
    }
    const_iterator& operator--() {
      --m_it;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator before = *this;
      --m_it;
      return before;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    friend class CActorList;
    explicit const_iterator(Nodes::const_iterator it) : m_it(it) {}
    Nodes::const_iterator m_it;
  };
  using iterator = const_iterator;
  using value_type = CGameActor*;
  using size_type = size_t;

  CActorList() = default;
  CActorList(const CActorList&) = delete;
  CActorList& operator=(const CActorList&) = delete;
  // The actors in this order, and nothing else.
  CActorList& operator=(std::initializer_list<CGameActor*> actors);

  const_iterator begin() const { return const_iterator(m_nodes.begin()); }
  const_iterator end() const { return const_iterator(m_nodes.end()); }
  size_t size() const { return m_nodes.size(); }
  bool empty() const { return m_nodes.empty(); }
  CGameActor* front() const { return m_nodes.front().actor; }
  CGameActor* back() const { return m_nodes.back().actor; }

  void push_back(CGameActor* actor);
  // Every entry of the actor (an actor is listed once, as a rule).
  void remove(const CGameActor* actor);
  const_iterator erase(const_iterator at);
  void clear();

  // The first actor in list order whose id is id, or null.
  CGameActor* Find(int32_t id) const;
  // Takes the first actor of that id off the list; null when there is none.
  CGameActor* TakeFirst(int32_t id);
  // Files the actor's entries under its present id (after the actor changed its id).
  void Rekey(const CGameActor* actor);
  // Files every entry whose actor's id changed since it was filed.
  void Resync();

  // For tests: how many filed entries the look-ups met since the list was made.
  uint64_t ExaminedCount() const { return m_examined; }

 private:
  using Filed = std::map<uint64_t, Nodes::iterator>;  // by list place
  std::optional<Nodes::iterator> FirstOf(int32_t id) const;
  void File(Nodes::iterator node);
  void Unfile(Nodes::iterator node);
  void Move(Nodes::iterator node, int32_t key);
  Nodes::iterator Unlink(Nodes::iterator node);

  Nodes m_nodes;
  std::unordered_map<int32_t, Filed> m_byId;
  std::unordered_multimap<const CGameActor*, Nodes::iterator> m_byActor;
  uint64_t m_nextOrder = 0;
  mutable uint64_t m_examined = 0;
};
