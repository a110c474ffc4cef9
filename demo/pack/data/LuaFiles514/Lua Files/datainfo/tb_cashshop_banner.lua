-- Banners of the cash shop.
tb_cashshop_banner = {}
