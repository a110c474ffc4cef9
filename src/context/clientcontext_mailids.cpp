// The mail windows' id fields: a map change sets them to 0.
#include "context/clientcontext.h"

void CClientContext::ResetIdFields() {
  for (int32_t& field : m_mapNotices.mailIdFields) field = 0;
}
