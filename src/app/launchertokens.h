#pragma once
// Start-up words of the command line.
//
// The launcher starts the client with one of six launcher tokens; without one the client refuses to
// start. One of them belongs to the test-server edition: together with the edition word it selects
// the "QmTessel" service. These values are this client's own choice; the launcher must use the same.

namespace launcher {

inline constexpr const char* kTokens[6] = {"plume", "talon", "aerie", "quill", "kite", "glide"};
inline constexpr const char* kTestServerToken = "aerie";

// The edition word: selects the development ("Dev") or, with the test-server token, the "QmTessel"
// service word.
inline constexpr const char* kEditionWord = "7xv3";

// Shown (titled "Error") when the client is started without a launcher token.
inline constexpr const char* kNoTokenMessage = "Please run the Kestrune launcher to start the game.";

}  // namespace launcher
