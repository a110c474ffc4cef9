#pragma once
// The login mode: from the first screen to the hand-over to the game mode. Every screen and every
// step towards the game is a numbered state (loginstate.cpp); the login windows drive the mode
// with numbered messages (loginmessages.cpp); the replies of the account, character and map
// servers are read once a frame (loginreplies.cpp, charserverreplies.cpp, maphandover.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "context/loginrecords.h"
#include "core/shell/mode.h"

class UIWindow;

class CLoginMode : public CMode {
 public:
  // States of the login road.
  enum State {
    kStateWarning = 0,
    kStateAgreement = 1,
    kStateServerGroups = 2,
    kStateLoginWindow = 3,
    kStateAccountLogin = 4,
    kStateCharServerLogin = 5,
    kStateServerList = 6,
    kStateCharacterList = 7,
    kStateMakeCharacter = 8,
    kStateSelectCharacter = 9,
    kStateCreateCharacter = 10,
    kStateDeleteCharacter = 11,
    kStateMapServerLogin = 12,
    kStateSubServerGroups = 13,
    kStateSpecialCharacterList = 19,
    kStateVerificationCode = 24,
    kStateOpenReplay = 25,
    kStateReplayList = 26,
    kStateReplayChooser = 27,
    kStateStartReplay = 28,
    kStateReplayWarning = 29,
    kStateMapZones = 30,
    kStateEnterZone = 31,
    kStateFirstStageLogin = 38,
  };
  static constexpr uint32_t kKeepAliveIntervalMs = 12000;
  // The size of the buffer that message 10020 fills with the billing text.
  static constexpr size_t kBillingTextSize = 256;
  // The picture behind the login windows unless a state names another.
  static constexpr const char* kDefaultBackground =
      "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\background.bmp";

  // Requests go out on the server connection; tests put a recorder in its place (null restores
  // the connection).
  using PacketSender = std::function<void(const std::vector<uint8_t>& packet)>;
  void SetPacketSender(PacketSender sender) { m_packetSender = std::move(sender); }

  // Texts of the login screens are drawn without charset prefixes; the option comes back after.
  CLoginMode();
  ~CLoginMode() override;

  int RunLoop() override;
  void Initialize(const char* sceneName) override;
  void Shutdown() override;
  void UpdateFrame() override;
  void RenderFrame(bool poll) override;
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void ChangeState(int state) override;
  // The deletion of the selected slot's character, its key wiped once sent.
  void SendDeleteCharacter();

  // One pass of RunLoop: a pending state is taken when no modal box is open, then one frame.
  void RunLoopPass();
  // What the frame loop must wake for (core/shell/framewake.h) beyond what the frame drew.
  void NoteWhatIsDue() const;
  void SendKeepAlive();
  void CheckStateTimeout(int state);
  // Reads every whole packet of the frame (loginreplies.cpp).
  void ProcessPackets();
  // Handles one packet through the login packet table; false ends the frame's reading.
  bool HandlePacket(const uint8_t* packet, size_t length);
  // The start-up check of the login packet table: a line per fault, none when it is sound.
  static std::vector<std::string> CheckPacketHandlers();
  // The reply handlers, one family per file, each registered for its id with
  // REGISTER_PACKET_HANDLER; members, so that they reach the mode's steps. Defined in their files
  // only: loginreplies.cpp (account server), charserverreplies.cpp, maphandover.cpp.
  struct AccountReplies;
  struct CharServerReplies;
  struct MapServerReplies;
  int64_t FrameCount() const { return m_frames; }

  // Records and lists (loginrecordlists.cpp).
  bool LoadServerGroups();
  bool LoadSubServerGroups(int group);
  int GetHighestSlot() const;
  bool AddCharacterMenuEntry(char action, bool keep);
  std::string GetBillingText() const { return FormatBillingText(m_billing); }
  // The row text of a server entry in the server list.
  static std::string MakeServerRowText(const ServerEntry& entry);
  // The record of a slot (message 8), or null.
  CharacterRecord* FindRecordOfSlot(int slot);

  // Replies (loginreplies.cpp, charserverreplies.cpp, maphandover.cpp).
  void ShowLoginFailure(int code, const char* text);
  void OnLoginError(int code);
  void OnBillingInfo(int32_t fixedMinutes, int32_t meteredMinutes);
  // The population word of a count (game packet handlers use it too).
  static const char* GetPopulationText(uint16_t count);

  // ---- Fields (the login windows read several of them through the mode) ----
  int32_t m_newCharParams[8] = {};
  char m_newCharName[64] = {};
  char m_deleteKey[128] = {};
  char m_password[64] = {};
  char m_accountName[64] = {};
  char m_verifyCode[12] = {};
  int32_t m_serverCount = 0;
  int32_t m_selectedServer = -1;
  int32_t m_charCount = 0;
  char m_accountClassCode[8] = {};
  int32_t m_pageCount = 0;  // records received so far from list pages
  int32_t m_spare = 0;
  uint8_t m_deleteMark = 0;
  uint32_t m_stateEntryTime = 0;
  std::array<ServerEntry, loginrec::kMaxServers> m_servers{};
  std::array<CharacterRecord, loginrec::kMaxCharacters> m_chars{};
  std::string m_backgroundName;
  BillingBlock m_billing;
  int32_t m_billingValue = 0;
  uint32_t m_keepAliveDue = 0;
  UIWindow* m_waitWnd = nullptr;
  int32_t m_secondPwFailures = 0;
  std::vector<int32_t> m_pendingListCommands;
  uint32_t m_verifyValue = 0;
  std::vector<ServerGroupEntry> m_groups;
  std::vector<ServerGroupEntry> m_subGroups;
  int32_t m_selectedGroup = -1;
  int32_t m_selectedSubGroup = 0;
  std::vector<MapStateEntry> m_mapStates;
  uint8_t m_tokenLogin = 0;
  uint8_t m_otpWindow = 0;
  uint8_t m_tokenResult = 0;
  int32_t m_waitSeconds = 0;
  uint8_t m_connected = 0;  // the last connect attempt's result
  int32_t m_boxesOpen = 0;  // boxes of the mode up now (they run frames of the mode while up)

 protected:
  // A modal box with a message of the table, or with a text; returns the button that closed it.
  int Box(int messageId, int kind = 0);
  int BoxText(const std::string& text, int kind = 0);
  // The steps before the drawing that the loop's frames and the frames drawn outside the loop
  // share: messages, packets, keep-alive, mouse, window input, the state's time-out, the balloon.
  void RunInputSteps();
  // The drawing half of a frame; the overlay step is left out when drawing outside the loop.
  void DrawLoginFrame(bool withOverlay);
  // Window of the state's request (the wait window), kept while it is still open.
  UIWindow* OpenWaitWindow(int messageId, bool keep);
  UIWindow* KeptWaitWindow();
  // Sends a request on the connection (its id is scrambled in the buffer).
  void Send(std::vector<uint8_t> packet);
  // The connect of a state; on failure the box, the expectation cleared, state 3.
  bool ConnectOrFail(const struct ServerAddress& address);
  void ShowConnectFailure();
  void SetBackground(const std::string& name);
  void SetBackgroundDefault();
  // Pending state (entered at the next pass of RunLoop).
  void SetPending(int state) { m_pendingState = state; }
  void SendAccountLoginRequest();
  void SendMd5Login(std::span<const uint8_t> key);
  void EnterAccountLogin();
  void EnterCharacterList(bool special);
  void EnterServerList();
  void EnterGroupList(bool sub);
  void EnterReplayChooser();
  void StartReplay();
  void EnterLoginWindow();
  // Messages 10003 and 10019: a character server or a server group was chosen.
  void OnServerChosen(int index);
  void OnGroupChosen(int index);
  // Message 10009: the selected slot's record goes to the client context.
  void SelectCharacterInContext();
  void QuitProgram();
  // Box with the text, then quit or the login window by whether the login window was shown.
  void ReturnToLoginOrQuit();

  // Steps of the character-server replies.
  void OnRenameResult(int code, bool older);
  void FinishCharacterList();
  // The end time of a partial shutdown, shown and counted down by a schedule.
  void ShowShutdownNotice(int32_t endTime, int32_t value);
  // The map server's refusal, and a map name that cannot name a file: back to the login window.
  void RefuseMapServer();

 private:
  int64_t m_frames = 0;
  bool m_savedCharsetPrefixOption = false;
  bool m_inPacketLoop = false;
  bool m_endPacketReading = false;  // set by the map server's acceptance: the frame reads no further
  std::vector<uint8_t> m_packetBuffer = std::vector<uint8_t>(65536);
  bool m_pollFailed = false;    // a poll of RenderFrame failed; the next packet loop reports it
  PacketSender m_packetSender;  // null: the server connection
};

// The running mode when it is the login mode, else null.
CLoginMode* GetLoginMode();
