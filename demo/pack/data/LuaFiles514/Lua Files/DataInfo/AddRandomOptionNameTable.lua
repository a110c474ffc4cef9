-- Names of the random item options.
NameTable_VAR = {}
