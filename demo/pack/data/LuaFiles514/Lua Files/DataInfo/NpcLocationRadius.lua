-- Cells around a non-player character that count as next to it.
NpcLocationRadius = {}
