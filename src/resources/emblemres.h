#pragma once
// Guild emblems (".ebm"): a zlib stream of a 24 x 24 BMP or GIF, as the server sent it. Emblems are
// other players' files. One that is known bad or fails to decode shows as a white square, so a
// holder always gets a picture; only a missing file fails (silently).
#include <cstdint>

#include "resources/gifres.h"
#include "resources/res.h"

class CEmblemRes : public CRes {
 public:
  static constexpr int kEmblemSize = 24;

  CRes* Clone() const override { return new CEmblemRes(); }
  bool Load(const char* path) override;
  void UpdateAnimation() override { m_picture.UpdateAnimation(); }
  bool IsAnimated() override { return m_picture.IsAnimated(); }
  void Reset() override { m_picture.Reset(); }
  void OnLoadError(const char* path) override { (void)path; }

  // Inflates and decodes the bytes of the emblem file at path; on failure the picture is the white
  // square and the file name joins the guild manager's bad emblems.
  void DecodeEmblem(const char* path, const uint8_t* data, uint32_t size);

  CGifRes& GetPicture() { return m_picture; }
  const CGifRes& GetPicture() const { return m_picture; }

 private:
  CGifRes m_picture;
};
