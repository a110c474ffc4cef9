#pragma once
// The demo's web service for the settings that follow an account and a character (the client's
// linked user data): a small HTTP server on 127.0.0.1 that takes the client's form posts, keeps one
// document per account and world and one per character in memory, and answers the loads with them.
// Every account starts from the document the world file seeds ("webemotion" rows), so every start
// of the server, walk and test begins the same; what a client saves lasts while the server runs.
//
//   POST /account/load     AID WorldName                     {"Type":1,"data":{...}}
//   POST /account/save     AID AuthToken WorldName data      {"Type":1}
//   POST /charconfig/load  AID GID AuthToken WorldName       {"Type":1,"data":{...}}, or
//                                                            {"Type":4} for a character never saved
//   POST /charconfig/save  AID GID AuthToken WorldName data  {"Type":1}
//   POST /sns/upload       image tweet AID AuthToken submit  "OK", the parts in this order
//   GET  /sns/auth?AID=..&AuthToken=..                       a page telling the account is linked
// A save's members replace those the document held; the others stay. Each request is answered and
// its connection closed; a request longer than kMaxRequestBytes, a malformed one or one slower than
// kRequestTimeoutMs is answered with an error status.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/socket.h"

namespace demoserver {

class DemoWorld;

using FormParts = std::vector<std::pair<std::string, std::string>>;

// A multipart form's parts (name and contents) in the order sent; false when the body is not one.
bool ReadFormParts(const std::string& contentType, const std::string& body, FormParts& parts);
// Its fields by name.
bool ReadFormFields(const std::string& contentType, const std::string& body,
                    std::map<std::string, std::string>& fields);

class DemoWebService {
 public:
  // A screenshot post is the largest request (a full-screen JPEG).
  static constexpr size_t kMaxRequestBytes = size_t{4} << 20;
  static constexpr size_t kMaxConnections = 8;
  static constexpr uint32_t kRequestTimeoutMs = 3000;
  static constexpr size_t kEmotionTexts = 10;

  DemoWebService(DemoWorld& world, std::array<std::string, kEmotionTexts> seededEmotions);
  DemoWebService(const DemoWebService&) = delete;
  DemoWebService& operator=(const DemoWebService&) = delete;

  // Listens on 127.0.0.1 only (port 0 takes a free one); false when the port cannot be had.
  bool Listen(uint16_t port);
  uint16_t Port() const { return m_port; }
  // Takes new connections, reads what they sent and answers the whole requests.
  void Run();

  // The answer's body to one request (the service without its sockets); an empty text for a path
  // the service does not know.
  std::string Answer(const std::string& path, const std::map<std::string, std::string>& fields);
  // A screenshot post: true (and a log line without the token) when the form holds the five parts
  // in their order and an account number.
  bool AnswerSnsPost(const FormParts& parts);
  // The linking page for the query of the address; empty without an account number.
  std::string AnswerSnsAuth(const std::string& query);

 private:
  struct Client {
    plat::TcpSocket socket;
    std::string read;
    std::string reply;
    std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
    bool answered = false;
    bool continued = false;  // the interim answer to "Expect: 100-continue" is written
  };
  void Read(Client& client);
  void Respond(Client& client, int status, const std::string& body, const char* contentType = "application/json");
  void AnswerRequest(Client& client, const std::string& head, const std::string& body);
  std::string AccountKey(const std::map<std::string, std::string>& fields) const;
  std::string CharacterKey(const std::map<std::string, std::string>& fields) const;
  // Stores the save's members into the document; false when the data is no document.
  bool Merge(std::string& stored, const std::string& saved, std::string& members);

  DemoWorld& m_world;
  std::array<std::string, kEmotionTexts> m_seededEmotions;
  plat::TcpSocket m_listener;
  uint16_t m_port = 0;
  std::vector<std::unique_ptr<Client>> m_clients;
  // The "data" objects as JSON texts, by "AID/world" and by "AID/GID".
  std::map<std::string, std::string> m_accounts;
  std::map<std::string, std::string> m_characters;
};

}  // namespace demoserver
