-- Synthesis box recipes.
SynthesisBox = {}

-- The synthesis boxes the client's box window reads: the demo's box of luck (item 512, an apple) takes one
-- entry of 3 Jellopy.
tblRiveroDdukddakBox = {}
function tblRiveroDdukddakBox.set_resource_item_list(box)
  if box == 512 then add_ingredient(909, 3) end
end
function tblRiveroDdukddakBox.get_min_need_refine(box) return 0 end
function tblRiveroDdukddakBox.get_max_need_refine(box) return 20 end
function tblRiveroDdukddakBox.get_need_item_count(box)
  if box == 512 then return 1 end
  return 0
end
function tblRiveroDdukddakBox.get_need_source_string(box) return "Jellopy x 3" end
