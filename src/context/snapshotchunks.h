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

// The chunks of a given context (clientcontext_snapshot.cpp, clientcontext_snapshotlists.cpp).
class CClientContext;

// The packets a recording starts with: the character's (271), homunculus' (565) or mercenary's
// (669) skill list, 37 bytes per skill (an empty vector for another kind), and the 29-byte
// status icon packet 0x0983 of icon 673 with m_snap.m_noticeValue.
std::vector<uint8_t> BuildSkillListPacket(const CClientContext& context, int kind);
std::vector<uint8_t> BuildStatusIconPacket(const CClientContext& context);
// A recording starts with chunks 3, 4 and 6 to 13 built from the context; playback applies them
// back. A builder changes nothing; an applier answers -1 for an empty chunk or a wrong opening
// record (and then changes nothing), else the position where its walk stopped.
std::vector<uint8_t> BuildSnapshot3(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot4(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot6(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot7(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot8(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot9(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot10(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot11(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot12(const CClientContext& context);
std::vector<uint8_t> BuildSnapshot13(const CClientContext& context);
int32_t ApplySnapshot3(CClientContext& context, std::span<const uint8_t> chunk);
int32_t ApplySnapshot4(CClientContext& context, std::span<const uint8_t> chunk);  // then refreshes the item windows
int32_t ApplySnapshot6(CClientContext& context, std::span<const uint8_t> chunk);  // replaces the ongoing quests
int32_t ApplySnapshot7(CClientContext& context, std::span<const uint8_t> chunk);
int32_t ApplySnapshot8(CClientContext& context, std::span<const uint8_t> chunk);  // appends to the lists
int32_t ApplySnapshot9(CClientContext& context, std::span<const uint8_t> chunk);
int32_t ApplySnapshot10(CClientContext& context,
                        std::span<const uint8_t> chunk);  // then shows window 137 when 5510 is 1
int32_t ApplySnapshot11(CClientContext& context, std::span<const uint8_t> chunk);
int32_t ApplySnapshot12(CClientContext& context, std::span<const uint8_t> chunk);
int32_t ApplySnapshot13(CClientContext& context, std::span<const uint8_t> chunk);
// What a replay start sets before chunk 3 is applied.
bool ResetForReplayStart(CClientContext& context);
