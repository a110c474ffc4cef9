#pragma once
// Platform-internal: the OpenGL device's linked programs, one per fragment state, each linked the
// first time its state is drawn with and kept while the context lives.
#include <cstdint>
#include <unordered_map>

#include "platform/gfx_gl_programs.h"
#include "platform/gl_functions.h"

namespace plat::gl {

// Compiles and links a vertex and a fragment program; 0 (and the compiler's log) on failure.
GLuint LinkProgram(const Functions& gl, const char* vertex, const char* fragment);

// What a program's uniforms are set to for a draw.
struct FragmentValues {
  float screenWidth = 0;
  float screenHeight = 0;
  int alphaRef = 0;
  uint32_t fogColor = 0;  // A8R8G8B8
  uint32_t factor = 0;    // A8R8G8B8
  bool operator==(const FragmentValues&) const = default;
};

struct FragmentProgram {
  GLuint name = 0;  // 0: the state's program could not be made
  GLint uScreen = -1, uAlphaRef = -1, uFogColor = -1, uFactor = -1;
  // The values last set: each program keeps its own, so one that comes back is set only if they changed.
  FragmentValues values;
  bool valuesSet = false;
};

class FragmentProgramCache {
 public:
  // The program of a state; nullptr when it cannot be made (which is remembered, not tried again).
  FragmentProgram* Find(const Functions& gl, const FragmentState& state);
  // Makes the program current with these values.
  static void Use(const Functions& gl, FragmentProgram& program, const FragmentValues& values);
  // Deletes the programs (the context must be current).
  void Clear(const Functions& gl);
  size_t Size() const { return m_programs.size(); }

 private:
  FragmentProgram Make(const Functions& gl, const FragmentState& key) const;

  std::unordered_map<FragmentState, FragmentProgram, FragmentStateHash> m_programs;
  FragmentSource m_source = nullptr;  // what made the programs held
};

}  // namespace plat::gl
