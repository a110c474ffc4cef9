#pragma once
// Degree tables of sine and cosine. Minimal form: building them is a no-op.

void BuildTrigTables();
