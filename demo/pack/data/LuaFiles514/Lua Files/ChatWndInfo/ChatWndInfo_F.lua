-- Chat window rules: every ChatSubWnd_n table, from 1 on until one is missing, becomes a record of
-- the client's chat layout with its 22 options. The client keeps ten records at most and answers a
-- refused one with its last argument, so the rules stop at ten themselves.
local n = 1
while n <= 10 do
  local t = _G["ChatSubWnd_" .. n]
  if type(t) ~= "table" then break end
  local state = t.TabState or "On"
  local key = SetSubChatWndList(state, t.TabName or "", t.XPos or 0, t.YPos or 0, t.Width or 0, t.Height or 0)
  for k = 1, 22 do
    SetSubChatWndOption(state, key, k, t["option" .. k] or 0)
  end
  n = n + 1
end
