-- Upgrade box recipes.
UpgradeBox = {}
