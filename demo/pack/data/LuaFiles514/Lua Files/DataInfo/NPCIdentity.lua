-- Job ids of the non-player characters.
jobtbl = {}
