#pragma once
// The setup tool's registry values (display quirks, sound set-up, device choice).

// The setup tool's own key: its presence shows that setup has run.
inline constexpr const char* kSetupToolKey = "Software\\Halvorn Soft\\Optiset";

// False when the setup tool's key or the client key is missing; otherwise reads SetupSettings
// (each value only when present) and returns true.
bool ReadSetupRegistry();
// Writes the setup tool's keys with the default values, as a first run of setup would; values that
// exist already are kept.
bool WriteSetupRegistryDefaults();
