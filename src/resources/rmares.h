#pragma once
// A model description ("rma", default folder "model\"): a text file naming the animated-model files
// of a model, its numbered actions with their parameters, and its interior and shadow settings.
#include <cstdint>
#include <string>
#include <vector>

#include "resources/res.h"

class CTokenizer;

class CRmaRes : public CRes {
 public:
  struct Action {
    int32_t first = -1;
    int32_t second = -1;
    int32_t third = 4;
    std::vector<int32_t> extra;
  };

  CRes* Clone() const override { return new CRmaRes(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Applies the text of a description, line by line (Load reads the file and calls this).
  void Parse(const char* text, size_t length);

  std::vector<Action> m_actions;          // by action number
  std::vector<std::string> m_modelFiles;  // in the order of their "#rsxname" lines
  std::vector<int32_t> m_actionModels;    // the model index of each action
  float m_interiorZoom = 1.0f;
  float m_shadowZoom = 1.0f;
  int32_t m_interiorOffsetX = 0;
  int32_t m_interiorOffsetY = 0;
  int32_t m_interiorFrames[2] = {0, 0};

 private:
  void ApplyLine(const CTokenizer& tokens, int32_t& modelCounter);
};
