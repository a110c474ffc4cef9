-- Sprite names of the non-player character jobs.
JobNameTable = {}
