-- Pets: egg, food and accessory items.
PetInfo = {}
