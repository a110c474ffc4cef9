#include "resources/ezeffectres.h"

#include <cstring>

#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/mapformat.h"
#include "resources/resourcetextures.h"

CEZeffectRes::~CEZeffectRes() { ClearLayers(); }

bool CEZeffectRes::Load(const char* path) {
  if (!m_file.Open(path, 0)) {
    ShowErrorBox((std::string("Str::Cannot find File : ") + (path ? path : "")).c_str(), MB_OK);
    Reset();
    return false;
  }
  return Parse(m_file.GetBuffer(), m_file.GetSize());
}

void CEZeffectRes::ClearLayers() {
  // Textures are locked while a layer holds them.
  for (Layer& layer : m_layers) {
    for (CTexture*& texture : layer.textures) {
      if (texture) ResourceTextures().UnlockTexture(texture);
      texture = nullptr;
    }
    layer = Layer();
  }
}

void CEZeffectRes::Reset() {
  m_frameCount = 0;
  m_headerA = 0;
  m_layerCount = 0;
  ClearLayers();
  m_file.Close();
}

bool CEZeffectRes::Parse(const uint8_t* data, size_t size) {
  LEReader in(data, size);
  int32_t version = 0, headerA = 0, frames = 0, layers = 0;
  bool ok = in.Take(4) && in.I32(version) && in.I32(headerA) && in.I32(frames) && in.I32(layers) && in.Take(16);
  if (ok && version != kVersion) {
    ShowErrorBox("LoadAniClip: Version is incorrect", MB_OK);
    Reset();
    return false;
  }
  // Layers and textures beyond the resource's slots, and tables past the end, refuse the file.
  ok = ok && layers >= 0 && layers <= kMaxLayers;
  ClearLayers();
  for (int32_t i = 0; ok && i < layers; ++i) {
    Layer& layer = m_layers[static_cast<size_t>(i)];
    ok = in.I32(layer.textureCount) && layer.textureCount >= 0 && layer.textureCount <= kMaxTextures &&
         mapformat::Fits(in, layer.textureCount, kTextureNameSize);
    if (!ok) break;
    layer.names = in.Take(static_cast<size_t>(layer.textureCount) * kTextureNameSize);
    ok = in.I32(layer.keyFrameCount) && mapformat::Fits(in, layer.keyFrameCount, kKeyFrameSize);
    if (ok && layer.keyFrameCount > 0) layer.keyFrames = in.Take(static_cast<size_t>(layer.keyFrameCount) * kKeyFrameSize);
  }
  if (!ok) {
    Reset();
    return false;
  }
  m_frameCount = frames;
  m_headerA = headerA;
  m_layerCount = layers;
  return true;
}

const CEZeffectRes::Layer* CEZeffectRes::FindLayer(int layer) const {
  return layer >= 0 && layer < m_layerCount ? &m_layers[static_cast<size_t>(layer)] : nullptr;
}

int32_t CEZeffectRes::GetTextureCount(int layer) const {
  const Layer* l = FindLayer(layer);
  return l ? l->textureCount : 0;
}

int32_t CEZeffectRes::GetKeyFrameCount(int layer) const {
  const Layer* l = FindLayer(layer);
  return l ? l->keyFrameCount : 0;
}

bool CEZeffectRes::GetKeyFrame(int layer, int index, CEZKeyFrame& out) const {
  const Layer* l = FindLayer(layer);
  if (!l || index < 0 || index >= l->keyFrameCount) return false;
  LoadLE32Words(&out, l->keyFrames + static_cast<size_t>(index) * kKeyFrameSize, kKeyFrameSize / 4);
  return true;
}

bool CEZeffectRes::GetKeyFrameNumber(int layer, int index, int32_t& frame) const {
  const Layer* l = FindLayer(layer);
  if (!l || index < 0 || index >= l->keyFrameCount) return false;
  frame = static_cast<int32_t>(LoadLE32(l->keyFrames + static_cast<size_t>(index) * kKeyFrameSize));
  return true;
}

std::string CEZeffectRes::GetTextureFileName(int layer, int index, const char* folder) const {
  const Layer* l = FindLayer(layer);
  if (!l || index < 0 || index >= l->textureCount) return std::string();
  const char* stored = reinterpret_cast<const char*>(l->names + static_cast<size_t>(index) * kTextureNameSize);
  std::string base(stored, strnlen(stored, kTextureNameSize));
  if (base.find('.') == std::string::npos) base += ".bmp";
  return std::string("effect\\") + (folder ? folder : "") + base;
}

CTexture* CEZeffectRes::GetTextureFrom(int layer, int index, const char* folder) {
  const Layer* l = FindLayer(layer);
  if (!l || index < 0 || index >= l->textureCount) return ResourceTextures().DefaultTexture();
  // Every drawn layer asks each frame: the name is made only for the first.
  CTexture*& slot = m_layers[static_cast<size_t>(layer)].textures[static_cast<size_t>(index)];
  if (!slot) {
    slot = ResourceTextures().LockTexture(GetTextureFileName(layer, index, folder).c_str(), 1);
  }
  return slot;
}

CTexture* CEZeffectRes::GetTexture(int layer, int index) { return GetTextureFrom(layer, index, ""); }

CTexture* CEZeffectRes::GetTextureByName(int layer, int index, const char* folder) {
  return GetTextureFrom(layer, index, folder);
}
