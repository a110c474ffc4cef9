-- Status variable numbers by name.
VAR = {}
