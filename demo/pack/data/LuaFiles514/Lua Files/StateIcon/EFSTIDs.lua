-- Status ids.
EFST_IDs = {}
