#pragma once
// A sprite file and the action file that animates it, as one drawable layer of a character. The
// resource cache owns both; the pair only points at them.
class CSprRes;
class CActRes;

struct CSpriteResPair {
  CSprRes* m_sprRes = nullptr;
  CActRes* m_actRes = nullptr;
  // A layer is drawn only with both files.
  bool IsComplete() const { return m_sprRes != nullptr && m_actRes != nullptr; }
};
