-- Hair styles and colours of the styling shop.
StylingShopInfo = {}
