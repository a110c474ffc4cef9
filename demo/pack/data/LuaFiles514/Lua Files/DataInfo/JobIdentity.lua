-- Job ids of the player characters.
pcJobTbl = {}
