-- Outfits shown in the dress room per job.
JobDressList = {}
JobDressList[0] = { { "Travel clothes", 0 } }
