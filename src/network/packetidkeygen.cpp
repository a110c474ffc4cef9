#include "network/packetidkeygen.h"

uint16_t CPacketIdKeyGen::Next(int reset) {
  if (reset != 0) {
    m_state = m_multiplier = m_increment = 0;
    return 0;
  }
  m_state = m_state * m_multiplier + m_increment;
  return static_cast<uint16_t>((m_state >> 16) & 0x7FFF);
}
