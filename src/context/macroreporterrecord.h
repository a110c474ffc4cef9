#pragma once
// What the macro reporter (window 286) keeps across map changes, beside its rectangle in the saved
// window layout: whether it was picking suspects in the world and the suspects it listed. The
// window writes it when the manager saves its layout before deleting it and reads it back when it
// is made again.
#include <cstdint>
#include <string>
#include <vector>

struct MacroSuspectRecord {
  std::string name;
  uint32_t actorId = 0;
  uint16_t job = 0;  // the actor's sprite job when it was listed
};

struct MacroReporterRecordState {
  uint8_t selectionMode = 0;
  std::vector<MacroSuspectRecord> suspects;

  void Reset() { *this = MacroReporterRecordState(); }
};
extern MacroReporterRecordState MacroReporterRecord;
