-- Banners of the cash shop: the picture (in the interface's cashshop folder) and the page it opens.
tb_cashshop_banner = {
	{ "banner_demo.bmp", "https://www.kestrune.example/cashshop" },
}

-- The cash shop asks for its banners as it opens.
function set_cashshop_banner()
	for _, banner in ipairs(tb_cashshop_banner) do
		add_cashshop_banner(banner[1], banner[2])
	end
end
