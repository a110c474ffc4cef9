// The dispatch of actor messages: one route per id 0..150 to the handler of its family, built from
// the table of ids below; every other id, and the ids no actor handles, go to the effect owner
// with their six arguments unchanged.
#include <array>
#include <initializer_list>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/optionbits.h"
#include "context/playerstate.h"

namespace {

using Route = CGameActor::MessageRoute;
using Handler = CGameActor::MessageHandler;

struct FamilyRow {
  std::initializer_list<int> ids;
  int actsAs;  // 0: each id as itself
};

}  // namespace

// The family handlers: each family fills its own (entry and movement: gameactor_entry.cpp; attacks
// and hits: gameactor_hits.cpp; skills: gameactor_skills.cpp; status objects:
// gameactor_statusobjects.cpp; status visuals: gameactor_statusvisuals.cpp; windows over the head:
// gameactor_overhead.cpp).

CGameActor::MessageRoute CGameActor::RouteOf(int message) {
  static const std::array<Route, kActorMsgLast + 1> routes = [] {
    std::array<Route, kActorMsgLast + 1> table{};
    auto add = [&](Handler handler, std::initializer_list<FamilyRow> rows) {
      for (const FamilyRow& row : rows) {
        for (int id : row.ids) table[static_cast<size_t>(id)] = {handler, row.actsAs ? row.actsAs : id};
      }
    };
    add(&CGameActor::OnEntryMessage,
        {{{0, 12, 19, 28, 43, 61, 98, 99, 144}, 0}, {{3, 124}, 3}, {{4, 121}, 4}, {{5, 123}, 5}, {{6, 122}, 6}});
    add(&CGameActor::OnAttackMessage,
        {{{11, 26, 27, 39, 81, 88, 89, 92, 93, 94, 95, 108, 111, 129, 130, 131, 132, 133, 148}, 0}, {{96, 97}, 0}});
    add(&CGameActor::OnStatusObjectMessage, {{{21, 48, 51, 56, 57, 58, 62, 63,  67,  68,  69,  70,  71,
                                               72, 73, 74, 75, 76, 78, 79, 101, 102, 118, 134, 135, 137},
                                              0},
                                             {{52, 138}, 52},
                                             {{59, 107}, 59}});
    add(&CGameActor::OnStatusVisualMessage, {{{20, 36, 110, 125, 126, 127, 128, 139, 140, 146, 147, 150}, 0}});
    add(&CGameActor::OnOverheadMessage, {{{7, 32, 33, 54, 55, 82, 83, 141, 142, 145}, 0}});
    add(&CGameActor::OnSkillMessage, {{{37, 38}, 0}});
    return table;
  }();
  if (message < 0 || message > kActorMsgLast) return {};
  return routes[static_cast<size_t>(message)];
}

intptr_t CGameActor::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                   intptr_t a4) {
  const Route route = RouteOf(message);
  if (!route.handler) return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  // Hidden actors of others show no frozen objects (messages 58 and 62).
  PlayerState* context = ContextPlayer();
  const bool other = !context || m_gid != static_cast<int32_t>(context->m_accountId);
  m_visibilityValue = other && (IsOptionBit1(m_option) || IsOptionBit2(m_option) || IsOptionBit6(m_option)) ? 0 : 1;
  return (this->*route.handler)(sender, route.passedId, a1, a2, a3, a4);
}
