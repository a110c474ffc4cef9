// The macro reporter's kept list, for the process.
#include "context/macroreporterrecord.h"

MacroReporterRecordState MacroReporterRecord;
