#pragma once
// GDI charset numbers and the Windows code pages of their text.
#include <cstdint>

// 128 -> 932, 129 -> 949, 134 -> 936, 136 -> 950, 161 -> 1253, 162 -> 1254, 163 -> 1258,
// 177 -> 1255, 178 -> 1256, 186 -> 1257, 204 -> 1251, 222 -> 874, 238 -> 1250, any other -> 1252.
int32_t CharsetToCodePage(int32_t charset);
