#include "platform/gfx_gl_program_cache.h"

#include <string>

#include "platform/gfx_gl_shaders.h"
#include "platform/log.h"

namespace plat::gl {

GLuint LinkProgram(const Functions& gl, const char* vertex, const char* fragment) {
  auto stage = [&](GLenum kind, const char* text) -> GLuint {
    GLuint s = gl.glCreateShader(kind);
    gl.glShaderSource(s, 1, &text, nullptr);
    gl.glCompileShader(s);
    GLint ok = 0;
    gl.glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl.glGetShaderInfoLog(s, sizeof log, nullptr, log);
      plat::LogError("shader compilation failed: %s", log);
      gl.glDeleteShader(s);
      return 0;
    }
    return s;
  };
  GLuint vs = stage(GL_VERTEX_SHADER, vertex), fs = stage(GL_FRAGMENT_SHADER, fragment);
  GLuint program = 0;
  if (vs && fs) {
    program = gl.glCreateProgram();
    gl.glAttachShader(program, vs);
    gl.glAttachShader(program, fs);
    gl.glLinkProgram(program);
    GLint ok = 0;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl.glGetProgramInfoLog(program, sizeof log, nullptr, log);
      plat::LogError("shader link failed: %s", log);
      gl.glDeleteProgram(program);
      program = 0;
    }
  }
  if (vs) gl.glDeleteShader(vs);
  if (fs) gl.glDeleteShader(fs);
  return program;
}

FragmentProgram* FragmentProgramCache::Find(const Functions& gl, const FragmentState& state) {
  const FragmentSource source = CurrentFragmentSource();
  if (source != m_source) {
    Clear(gl);
    m_source = source;
  }
  // A stand-in source is given the state as set; the generated programs are shared by states alike.
  const FragmentState key = source ? state : CanonicalFragmentState(state);
  auto it = m_programs.find(key);
  if (it == m_programs.end()) it = m_programs.emplace(key, Make(gl, key)).first;
  return it->second.name ? &it->second : nullptr;
}

FragmentProgram FragmentProgramCache::Make(const Functions& gl, const FragmentState& key) const {
  const std::string text = m_source ? m_source(key) : FragmentProgramText(key);
  FragmentProgram p;
  p.name = LinkProgram(gl, kVertexShader, text.c_str());
  if (!p.name) return p;
  gl.glUseProgram(p.name);
  gl.glUniform1i(gl.glGetUniformLocation(p.name, "uTex0"), 0);
  gl.glUniform1i(gl.glGetUniformLocation(p.name, "uTex1"), 1);
  p.uScreen = gl.glGetUniformLocation(p.name, "uScreen");
  p.uAlphaRef = gl.glGetUniformLocation(p.name, "uAlphaRef");
  p.uFogColor = gl.glGetUniformLocation(p.name, "uFogColor");
  p.uFactor = gl.glGetUniformLocation(p.name, "uFactor");
  return p;
}

void FragmentProgramCache::Use(const Functions& gl, FragmentProgram& p, const FragmentValues& values) {
  gl.glUseProgram(p.name);
  if (p.valuesSet && p.values == values) return;
  auto color4 = [&](GLint location, uint32_t c) {
    gl.glUniform4f(location, ((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                   (c >> 24) / 255.0f);
  };
  gl.glUniform2f(p.uScreen, values.screenWidth, values.screenHeight);
  gl.glUniform1i(p.uAlphaRef, values.alphaRef);
  color4(p.uFogColor, values.fogColor);
  color4(p.uFactor, values.factor);
  p.values = values;
  p.valuesSet = true;
}

void FragmentProgramCache::Clear(const Functions& gl) {
  for (auto& [state, program] : m_programs) {
    if (program.name) gl.glDeleteProgram(program.name);
  }
  m_programs.clear();
}

}  // namespace plat::gl
