-- Headgear sprite names by view id.
AccNameTable = {}
