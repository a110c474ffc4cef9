-- Outfits shown in the dress room per job.
JobDressList = {}
