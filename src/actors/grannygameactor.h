#pragma once
// An actor drawn from a 3D model (a job whose resource name is a ".gr2" model). Until the model
// drawing comes it keeps the model's name and steps its state like any actor.
#include <string>
#include <utility>

#include "actors/gameactor.h"

class C3dGrannyGameActor : public CGameActor {
 public:
  explicit C3dGrannyGameActor(std::string modelName) : m_modelName(std::move(modelName)) {}
  bool Update() override { return ProcessState(); }
  void Render(const CMatrix&) override {}
  std::string m_modelName;
  // The model's kind: kind 1 is reached from 20 world units closer than its centre.
  int32_t m_modelKind = 0;
};
