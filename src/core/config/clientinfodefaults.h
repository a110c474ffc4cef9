#pragma once
// The built-in values of the client configuration: server addresses of the Korean service, the
// editions' launcher names and the built-in account lists.
#include <array>
#include <cstddef>
#include <cstdint>

namespace clientdefaults {

inline constexpr const char* kPrimaryServerAddress = "203.0.113.10";
inline constexpr const char* kDevelopmentServerAddress = "203.0.113.20";
inline constexpr const char* kSecondServerAddress = "203.0.113.11";
inline constexpr const char* kTestServerAddress = "198.51.100.10";
inline constexpr const char* kQmTesselServerAddress = "198.51.100.20";
// The local-network server of the local edition: this machine, so that a server started next to
// the client is found without a configuration file.
inline constexpr const char* kLocalServerAddress = "127.0.0.1";
inline constexpr const char* kDefaultPort = "6900";
inline constexpr int32_t kSecondServerPort = 6951;
inline constexpr const char* kRegistrationWeb = "https://www.kestrune.example/join";

inline constexpr const char* kEulaFileName = "..\\licence.txt";
inline constexpr const char* kNoEulaText = "No EULA text file. (licence.txt)";
inline constexpr const char* kClientRegistryKey = "Software\\Halvorn Soft\\Kestrune";
inline constexpr const char* kWindowClassName = "Kestrune";

// The launcher of each edition and the file a pending launcher update arrives in.
struct Edition {
  const char* launcher;
  const char* updateFile;
};
inline constexpr Edition kPrimaryEdition = {"KestruneLauncher", "KestruneLauncher.new"};
inline constexpr Edition kTestServerEdition = {"KestruneTestLauncher", "KestruneTestLauncher.new"};
inline constexpr Edition kLocalEdition = {"KestruneLocalLauncher", "KestruneLocalLauncher.new"};
inline constexpr Edition kDevelopmentEdition = {"KestruneDevLauncher", "KestruneDevLauncher.new"};

// Account numbers of the operators (45) and of the accounts shown in yellow (48).
template <size_t N>
constexpr std::array<int32_t, N> AccountRange(int32_t first, int32_t step) {
  std::array<int32_t, N> ids = {};
  for (size_t i = 0; i < N; ++i) ids[i] = first + static_cast<int32_t>(i) * step;
  return ids;
}
inline constexpr auto kAdminAccountIds = AccountRange<45>(2000001, 1);
inline constexpr auto kYellowAccountIds = AccountRange<48>(2100001, 3);

}  // namespace clientdefaults
