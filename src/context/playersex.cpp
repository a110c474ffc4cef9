// The player's sex, kept twice: the copy that the appearance queries read follows the master.
#include "context/clientcontext.h"

int32_t CClientContext::GetSex() {
  if (m_sexCopy != m_sexMaster) m_sexCopy = m_sexMaster;
  return m_sexMaster;
}
