-- Teleport-service destinations by map.
KafraMoveMapServiceList = {}
