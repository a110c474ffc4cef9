// The sprite quad writers' constants, kept in memory (see spritequad.h).
#include "3dlib/spritequad.h"

namespace spritequad {

const Float4 kBoxOne = {1.0f, 1.0f, 1.0f, 1.0f};
const Float4 kBoxTen = {10.0f, 10.0f, 10.0f, 10.0f};
const Float4 kBoxDepthScale = {1.0067114f, 1.0067114f, 1.0067114f, 1.0067114f};
const Float4 kBoxHalfTexel = kHalfTexel;

}  // namespace spritequad
