#pragma once
// The service types (the region a client is made for) and the server types (the kind of server it
// connects to) that ServiceType and ServerType hold. The numbers are those of the client-information
// file's words, of a connection's "langtype" and of replay headers: never renumber them.
#include <cstdint>

// Service types, with the "servicetype" word of each.
inline constexpr int32_t kServiceKorea = 0;        // "korea"
inline constexpr int32_t kServiceAmerica = 1;      // "america"
inline constexpr int32_t kServiceJapan = 2;        // "japan"
inline constexpr int32_t kServiceChina = 3;        // "china"
inline constexpr int32_t kServiceTaiwan = 4;       // "taiwan"
inline constexpr int32_t kServiceThai = 5;         // "thai"
inline constexpr int32_t kServiceIndonesia = 6;    // "indonesia"
inline constexpr int32_t kServicePhilippine = 7;   // "philippine"
inline constexpr int32_t kServiceMalaysia = 8;     // "malaysia"
inline constexpr int32_t kServiceSingapore = 9;    // "singapore"
inline constexpr int32_t kServiceGermany = 10;     // "germany"
inline constexpr int32_t kServiceIndia = 11;       // "india"
inline constexpr int32_t kServiceBrazil = 12;      // "brazil"
inline constexpr int32_t kServiceAustralia = 13;   // "australia"
inline constexpr int32_t kServiceRussia = 14;      // "russia"
inline constexpr int32_t kServiceVietnam = 15;     // "vietnam"
inline constexpr int32_t kServiceUnassigned = 16;  // no service has it: refused like a number above the last
inline constexpr int32_t kServiceChile = 17;       // "chile"
inline constexpr int32_t kServiceFrance = 18;      // "france"
inline constexpr int32_t kServiceUae = 19;         // "uae"
inline constexpr int32_t kServiceEu = 20;          // "eu"
inline constexpr int32_t kServiceLast = kServiceEu;

// Server types. The client-information file sets primary, tessel, local or pk; replays may record
// the others.
inline constexpr int32_t kServerPrimary = 0;       // "primary"
inline constexpr int32_t kServerTessel = 1;        // "tessel": the test server's edition
inline constexpr int32_t kServerLocal = 2;         // "local"
inline constexpr int32_t kServerInstantEvent = 3;  // also switches the charset prefixes of texts on
inline constexpr int32_t kServerPvp = 4;           // player against player
inline constexpr int32_t kServerPk = 5;            // "pk": player killing
