// The current map's properties, read from the map property table by the map's type.
#include "context/chatroommaprule.h"
#include "context/contexthooks.h"
#include "context/interfacestate.h"

namespace {

const int32_t* CurrentMapProperty(int32_t mapType, int32_t index) {
  return GetContextHooks().mapProperty(mapType, index);
}

}  // namespace

const int32_t* InterfaceState::GetMapProperty7() const { return CurrentMapProperty(m_mapPropertyType, 7); }
const int32_t* InterfaceState::GetMapProperty8() const { return CurrentMapProperty(m_mapPropertyType, 8); }
const int32_t* InterfaceState::GetMapProperty9() const { return CurrentMapProperty(m_mapPropertyType, 9); }
const int32_t* InterfaceState::GetMapProperty15() const { return CurrentMapProperty(m_mapPropertyType, 15); }
const int32_t* InterfaceState::GetMapProperty16() const { return CurrentMapProperty(m_mapPropertyType, 16); }
const int32_t* InterfaceState::GetMapProperty17() const { return CurrentMapProperty(m_mapPropertyType, 17); }
const int32_t* InterfaceState::GetMapProperty18() const { return CurrentMapProperty(m_mapPropertyType, 18); }
const int32_t* InterfaceState::GetCurrentMapProperty() const { return CurrentMapProperty(m_mapPropertyType, 19); }

bool IsNoChatRoomMap(const InterfaceState& state) {
  const int32_t* value = CurrentMapProperty(state.m_mapPropertyType, 29);
  return value && *value != 0;
}
