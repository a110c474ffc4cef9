#pragma once
// The context's replay snapshot chunks for the replay requests and playback, which need no more of
// the context; each calls the one context's own (contextaccess.cpp), which must be made. A builder
// changes nothing; an applier answers -1 for an empty chunk or a wrong opening record.
#include <cstdint>
#include <span>
#include <vector>

std::vector<uint8_t> ContextBuildSnapshot3();
std::vector<uint8_t> ContextBuildSnapshot4();
std::vector<uint8_t> ContextBuildSnapshot6();
std::vector<uint8_t> ContextBuildSnapshot7();
std::vector<uint8_t> ContextBuildSnapshot8();
std::vector<uint8_t> ContextBuildSnapshot9();
std::vector<uint8_t> ContextBuildSnapshot10();
std::vector<uint8_t> ContextBuildSnapshot11();
std::vector<uint8_t> ContextBuildSnapshot12();
std::vector<uint8_t> ContextBuildSnapshot13();
int32_t ContextApplySnapshot4(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot6(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot7(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot8(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot9(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot10(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot11(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot12(std::span<const uint8_t> chunk);
int32_t ContextApplySnapshot13(std::span<const uint8_t> chunk);
