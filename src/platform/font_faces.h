#pragma once
// Which installed fonts stand in for the Windows faces the client asks for, and which face a
// charset gets when no face is named. Kept in one place: the client's layout was made for these
// Windows faces, and fonts-nanum (Korean) and the DejaVu fonts are what scripts/install-deps.sh
// installs. A substitute is used only when the named face itself is not installed.
#include <cstdint>

namespace plat {

struct FaceSubstitute {
  const char* windowsFace;  // compared without case
  const char* installed;    // a fontconfig family
};

inline constexpr FaceSubstitute kFaceSubstitutes[] = {
    {"굴림", "NanumGothic"},        {"Gulim", "NanumGothic"},        {"굴림체", "NanumGothicCoding"},
    {"GulimChe", "NanumGothicCoding"}, {"돋움", "NanumGothic"},       {"Dotum", "NanumGothic"},
    {"바탕", "NanumMyeongjo"},      {"Batang", "NanumMyeongjo"},     {"Arial", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},      {"Verdana", "DejaVu Sans"},      {"MS Gothic", "DejaVu Sans"},
    {"SimSun", "DejaVu Sans"},      {"MingLiU", "DejaVu Sans"},
};

// The fontconfig language of a GDI charset, for picking a face that covers it.
inline const char* CharsetLanguage(int32_t charset) {
  switch (charset) {
    case 128: return "ja";
    case 129: return "ko";
    case 134: return "zh-cn";
    case 136: return "zh-tw";
    case 161: return "el";
    case 162: return "tr";
    case 163: return "vi";
    case 177: return "he";
    case 178: return "ar";
    case 186: return "lt";
    case 204: return "ru";
    case 222: return "th";
    case 238: return "pl";
    default: return nullptr;
  }
}

// The face of a font created without a face name.
inline const char* DefaultFaceOfCharset(int32_t charset) { return charset == 129 ? "NanumGothic" : "DejaVu Sans"; }

// Characters the chosen face lacks are taken from a face that has them (as Windows links fonts);
// this generic family starts the search.
inline constexpr const char* kFallbackFamily = "sans-serif";

}  // namespace plat
