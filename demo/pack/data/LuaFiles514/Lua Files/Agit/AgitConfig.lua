-- Guild castles.
AgitConfig = {}
