#pragma once
// What the answers of the trade and party packets say for their outcome, as rows of
// socialoutcomes.tsv (scripts/gen-social-outcomes.py writes socialoutcomedata.cpp): the message of
// the line, how the packet's name goes into it and its colour.
#include <cstdint>
#include <span>
#include <string>

enum class SocialOutcomeTable : uint8_t {
  kExchangeReply,    // 0x00E7
  kExchangeReplyEx,  // 0x01F5
  kExchangeOffer,    // 0x00EA
  kPartyInvite,      // 0x00FD, 0x02C5
  kFriendAdd,        // 0x0209
};

enum class SocialOutcomeForm : uint8_t {
  kText,       // the text alone
  kNamed,      // the text as a format with the name as its one argument
  kNameFirst,  // the name, then the text
};

struct SocialOutcomeRow {
  SocialOutcomeTable table;
  int32_t outcome;
  int32_t message;
  SocialOutcomeForm form;
  uint32_t colour;  // 0x00BBGGRR
};

// Every row, by table and outcome.
extern const std::span<const SocialOutcomeRow> kSocialOutcomeRows;

// The row of the outcome in the table; null for an outcome that says nothing.
const SocialOutcomeRow* FindSocialOutcome(SocialOutcomeTable table, int32_t outcome);

// The row's line with the name put in as its form says.
std::string SocialOutcomeText(const SocialOutcomeRow& row, const std::string& name);

// The chat window comes up (the answers show it before their line).
void ShowSocialChatWindow();
// The row's line as a chat line of its colour.
void SaySocialOutcome(const SocialOutcomeRow& row, const std::string& name);
