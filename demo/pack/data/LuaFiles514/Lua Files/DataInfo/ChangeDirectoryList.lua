-- Folders renamed between data versions: old name to new name.
ChangeDirectoryList = {}
