#pragma once
// What the map-kind packets (0x01D6, 0x0199) and the map-property packet keep of the current map
// kind beside the kind itself (CClientContext::m_mapPropertyType): the map-kind mark, which those
// packets put back to its default before they decide it again, and that default. The world's rule
// flags and the game mode's own map-kind mark are kept where they are read.
#include <cstdint>

struct MapKindMarks {
  int32_t m_mark = 0;
  int32_t m_markDefault = 0;

  void ResetMark() { m_mark = m_markDefault; }
  void Reset() { *this = MapKindMarks(); }
};

// The context's m_mapKindMarks, null before the context is made (contextaccess.cpp).
MapKindMarks* ContextMapKindMarks();
