// The current map's properties, read from the map property table by the map's type.
#include "context/clientcontext.h"
#include "context/contexthooks.h"

namespace {

const int32_t* CurrentMapProperty(int32_t mapType, int32_t index) {
  return GetContextHooks().mapProperty(mapType, index);
}

}  // namespace

const int32_t* CClientContext::GetMapProperty7() const { return CurrentMapProperty(m_mapPropertyType, 7); }
const int32_t* CClientContext::GetMapProperty8() const { return CurrentMapProperty(m_mapPropertyType, 8); }
const int32_t* CClientContext::GetMapProperty9() const { return CurrentMapProperty(m_mapPropertyType, 9); }
const int32_t* CClientContext::GetMapProperty15() const { return CurrentMapProperty(m_mapPropertyType, 15); }
const int32_t* CClientContext::GetMapProperty16() const { return CurrentMapProperty(m_mapPropertyType, 16); }
const int32_t* CClientContext::GetMapProperty17() const { return CurrentMapProperty(m_mapPropertyType, 17); }
const int32_t* CClientContext::GetMapProperty18() const { return CurrentMapProperty(m_mapPropertyType, 18); }
const int32_t* CClientContext::GetCurrentMapProperty() const { return CurrentMapProperty(m_mapPropertyType, 19); }
