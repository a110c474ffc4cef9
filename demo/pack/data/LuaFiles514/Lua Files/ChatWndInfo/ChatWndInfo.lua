-- The default chat layout: one sub-window showing every kind of line.
ChatSubWnd_1 = { name = "General", x = 0, y = 0, width = 400, height = 120 }
