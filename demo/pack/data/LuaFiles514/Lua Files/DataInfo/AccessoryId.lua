-- Headgear view ids.
ACCESSORY_IDs = {}
