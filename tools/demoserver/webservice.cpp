#include "demoserver/webservice.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

#include "demoserver/world.h"

namespace demoserver {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The value of a header line of the head ("" when absent), matched without case.
std::string HeaderValue(const std::string& head, const std::string& name) {
  const std::string lowered = Lower(head);
  const size_t at = lowered.find("\r\n" + Lower(name) + ":");
  if (at == std::string::npos) return {};
  size_t begin = at + 3 + name.size();
  const size_t end = head.find("\r\n", begin);
  while (begin < end && head[begin] == ' ') ++begin;
  return head.substr(begin, end - begin);
}

// A form field's name from its part's headers.
std::string PartName(const std::string& headers) {
  const std::string key = "name=\"";
  const size_t at = headers.find(key);
  if (at == std::string::npos) return {};
  const size_t end = headers.find('"', at + key.size());
  return end == std::string::npos ? std::string() : headers.substr(at + key.size(), end - at - key.size());
}

bool ParseObject(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  return reader->parse(text.data(), text.data() + text.size(), &root, &errors) && root.isObject();
}

std::string Compact(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

bool IsDigits(const std::string& text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the screenshot service reads, in its order.
constexpr const char* kSnsParts[] = {"image", "tweet", "AID", "AuthToken", "submit"};
constexpr size_t kSnsImage = 0, kSnsTweet = 1, kSnsAccount = 2;

// Outside text in a log line: a line break or other control byte could forge a line of its own.
std::string LoggedText(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return shown;
}

// A value of a query ("a=1&b=2"), "" when absent.
std::string QueryValue(const std::string& query, const std::string& name) {
  size_t at = 0;
  while (at <= query.size()) {
    const size_t end = std::min(query.find('&', at), query.size());
    const std::string pair = query.substr(at, end - at);
    if (pair.rfind(name + "=", 0) == 0) return pair.substr(name.size() + 1);
    at = end + 1;
  }
  return {};
}

}  // namespace

bool ReadFormParts(const std::string& contentType, const std::string& body, FormParts& parts) {
  const std::string key = "boundary=";
  const size_t at = contentType.find(key);
  if (Lower(contentType).rfind("multipart/form-data", 0) != 0 || at == std::string::npos) return false;
  std::string boundary = contentType.substr(at + key.size());
  if (!boundary.empty() && boundary.front() == '"') boundary = boundary.substr(1, boundary.find('"', 1) - 1);
  if (boundary.empty()) return false;
  const std::string delimiter = "--" + boundary;
  size_t position = body.find(delimiter);
  if (position == std::string::npos) return false;
  for (;;) {
    position += delimiter.size();
    if (body.compare(position, 2, "--") == 0) return true;  // the closing delimiter
    if (body.compare(position, 2, "\r\n") != 0) return false;
    const size_t headersEnd = body.find("\r\n\r\n", position);
    if (headersEnd == std::string::npos) return false;
    const size_t next = body.find("\r\n" + delimiter, headersEnd + 4);
    if (next == std::string::npos) return false;
    parts.emplace_back(PartName(body.substr(position + 2, headersEnd - position - 2)),
                       body.substr(headersEnd + 4, next - headersEnd - 4));
    position = next + 2;
  }
}

bool ReadFormFields(const std::string& contentType, const std::string& body,
                    std::map<std::string, std::string>& fields) {
  FormParts parts;
  if (!ReadFormParts(contentType, body, parts)) return false;
  for (auto& [name, contents] : parts) fields[name] = std::move(contents);
  return true;
}

DemoWebService::DemoWebService(DemoWorld& world, std::array<std::string, kEmotionTexts> seededEmotions)
    : m_world(world), m_seededEmotions(std::move(seededEmotions)) {}

bool DemoWebService::Listen(uint16_t port) {
  // Like the demo's game servers, the web service is for this machine only.
  if (!m_listener.Listen("127.0.0.1", port, static_cast<int>(kMaxConnections))) return false;
  m_port = m_listener.LocalPort();
  return m_port != 0;
}

std::string DemoWebService::AccountKey(const std::map<std::string, std::string>& fields) const {
  const auto aid = fields.find("AID"), world = fields.find("WorldName");
  if (aid == fields.end() || world == fields.end() || !IsDigits(aid->second)) return {};
  return aid->second + "/" + world->second;
}

std::string DemoWebService::CharacterKey(const std::map<std::string, std::string>& fields) const {
  const auto aid = fields.find("AID"), gid = fields.find("GID");
  if (aid == fields.end() || gid == fields.end() || !IsDigits(aid->second) || !IsDigits(gid->second)) return {};
  return aid->second + "/" + gid->second;
}

bool DemoWebService::Merge(std::string& stored, const std::string& saved, std::string& members) {
  Json::Value document, held;
  if (!ParseObject(saved, document) || !document["data"].isObject()) return false;
  if (!ParseObject(stored, held)) held = Json::Value(Json::objectValue);
  for (const std::string& name : document["data"].getMemberNames()) {
    held[name] = document["data"][name];
    members += (members.empty() ? "" : " ") + name;
  }
  stored = Compact(held);
  return true;
}

std::string DemoWebService::Answer(const std::string& path, const std::map<std::string, std::string>& fields) {
  const bool account = path.rfind("/account/", 0) == 0;
  const std::string key = account ? AccountKey(fields) : CharacterKey(fields);
  if (key.empty()) return R"({"Type":0})";
  if (path == "/account/load" || path == "/account/save") {
    if (!m_accounts.count(key)) {
      Json::Value data(Json::objectValue), texts(Json::arrayValue);
      for (const std::string& text : m_seededEmotions) texts.append(text);
      data["EmotionHotkey"] = texts;
      m_accounts[key] = Compact(data);
    }
  }
  std::string members;
  if (path == "/account/load") {
    m_world.LogLine("web: account " + key + " loaded");
    return R"({"Type":1,"data":)" + m_accounts[key] + "}";
  }
  if (path == "/charconfig/load") {
    const auto it = m_characters.find(key);
    m_world.LogLine("web: character " + key + " loaded");
    return it == m_characters.end() ? R"({"Type":4})" : R"({"Type":1,"data":)" + it->second + "}";
  }
  const auto data = fields.find("data");
  if (path == "/account/save" || path == "/charconfig/save") {
    std::string& stored = path == "/account/save" ? m_accounts[key] : m_characters[key];
    if (data == fields.end() || !Merge(stored, data->second, members)) return R"({"Type":0})";
    m_world.LogLine(std::string("web: ") + (account ? "account " : "character ") + key + " saved " + members);
    return R"({"Type":1})";
  }
  return {};
}

bool DemoWebService::AnswerSnsPost(const FormParts& parts) {
  if (parts.size() != std::size(kSnsParts)) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].first != kSnsParts[i]) return false;
  }
  if (!IsDigits(parts[kSnsAccount].second)) return false;
  // The token stays out of the log.
  m_world.LogLine("web: sns post from account " + parts[kSnsAccount].second + ": " +
                  std::to_string(parts[kSnsImage].second.size()) + " image bytes, text " +
                  LoggedText(parts[kSnsTweet].second));
  return true;
}

std::string DemoWebService::AnswerSnsAuth(const std::string& query) {
  const std::string account = QueryValue(query, "AID");
  if (!IsDigits(account)) return {};
  m_world.LogLine("web: sns linking page for account " + account);
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kestrune demo</title></head><body>\n"
         "<h1>Kestrune demo</h1>\n<p>Account " +
         account +
         " is linked with the demo's social network. Close this page and post your screenshot from the "
         "game.</p>\n</body></html>\n";
}

void DemoWebService::Respond(Client& client, int status, const std::string& body, const char* contentType) {
  const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
  client.reply = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + contentType +
                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  client.answered = true;
}

void DemoWebService::Read(Client& client) {
  char chunk[4096];
  for (int i = 0; i < 16 && !client.answered; ++i) {
    const plat::SocketResult r = client.socket.Recv(chunk, sizeof chunk);
    if (r.status == plat::SocketStatus::WouldBlock) break;
    if (r.status != plat::SocketStatus::Ok || r.bytes == 0) {
      client.answered = true;  // it left: nothing to answer
      return;
    }
    client.read.append(chunk, r.bytes);
    if (client.read.size() > kMaxRequestBytes) return Respond(client, 400, R"({"Type":0})");
  }
  const size_t headEnd = client.read.find("\r\n\r\n");
  if (client.answered || headEnd == std::string::npos) return;
  const std::string head = client.read.substr(0, headEnd + 2);
  // A page the browser opens has no body.
  if (head.rfind("GET ", 0) == 0) return AnswerRequest(client, head, {});
  const std::string length = HeaderValue(head, "Content-Length");
  if (!IsDigits(length)) return Respond(client, 400, R"({"Type":0})");
  const size_t bodyBytes = static_cast<size_t>(std::strtoull(length.c_str(), nullptr, 10));
  if (bodyBytes > kMaxRequestBytes) return Respond(client, 400, R"({"Type":0})");
  if (client.read.size() < headEnd + 4 + bodyBytes) {
    // The client's transfer waits for this before it sends the body.
    if (Lower(HeaderValue(head, "Expect")) == "100-continue" && !client.continued) {
      client.reply = "HTTP/1.1 100 Continue\r\n\r\n";
      client.continued = true;
    }
    return;
  }
  AnswerRequest(client, head, client.read.substr(headEnd + 4, bodyBytes));
}

void DemoWebService::AnswerRequest(Client& client, const std::string& head, const std::string& body) {
  const size_t pathBegin = head.find(' ');
  const size_t pathEnd = head.find(' ', pathBegin + 1);
  if (pathEnd == std::string::npos) return Respond(client, 400, R"({"Type":0})");
  const std::string target = head.substr(pathBegin + 1, pathEnd - pathBegin - 1);
  const size_t queryAt = target.find('?');
  const std::string path = target.substr(0, queryAt);
  if (head.rfind("GET ", 0) == 0) {
    if (path != "/sns/auth") return Respond(client, 404, "no such page\n", "text/plain");
    const std::string page = AnswerSnsAuth(queryAt == std::string::npos ? std::string() : target.substr(queryAt + 1));
    if (page.empty()) return Respond(client, 400, "no account\n", "text/plain");
    return Respond(client, 200, page, "text/html; charset=utf-8");
  }
  if (head.rfind("POST ", 0) != 0) return Respond(client, 400, R"({"Type":0})");
  const std::string contentType = HeaderValue(head, "Content-Type");
  if (path == "/sns/upload") {
    FormParts parts;
    if (!ReadFormParts(contentType, body, parts) || !AnswerSnsPost(parts)) {
      return Respond(client, 400, "not a screenshot post\n", "text/plain");
    }
    return Respond(client, 200, "OK\n", "text/plain");
  }
  std::map<std::string, std::string> fields;
  if (!ReadFormFields(contentType, body, fields)) return Respond(client, 400, R"({"Type":0})");
  const std::string answer = Answer(path, fields);
  if (answer.empty()) return Respond(client, 404, R"({"Type":0})");
  Respond(client, 200, answer);
}

void DemoWebService::Run() {
  if (!m_listener.IsOpen()) return;
  plat::TcpSocket socket;
  while (m_listener.Accept(socket, 0)) {
    if (m_clients.size() >= kMaxConnections) {
      socket.Close();
      continue;
    }
    auto client = std::make_unique<Client>();
    client->socket = std::move(socket);
    m_clients.push_back(std::move(client));
  }
  const auto now = std::chrono::steady_clock::now();
  for (auto& client : m_clients) {
    if (!client->answered) Read(*client);
    if (!client->answered && now - client->opened > std::chrono::milliseconds(kRequestTimeoutMs)) {
      Respond(*client, 400, R"({"Type":0})");
    }
    while (!client->reply.empty()) {
      const plat::SocketResult r = client->socket.Send(client->reply.data(), client->reply.size());
      if (r.status != plat::SocketStatus::Ok || r.bytes == 0) {
        if (r.status == plat::SocketStatus::Failed) client->reply.clear();
        break;
      }
      client->reply.erase(0, r.bytes);
    }
  }
  std::erase_if(m_clients, [now](const auto& c) {
    return (c->answered && c->reply.empty()) || now - c->opened > std::chrono::milliseconds(2 * kRequestTimeoutMs);
  });
}

}  // namespace demoserver
