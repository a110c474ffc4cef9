-- Offsets of items drawn on characters.
OffsetItemPos = {}
