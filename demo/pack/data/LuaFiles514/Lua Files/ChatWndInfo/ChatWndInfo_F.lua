-- Chat window rules. 1 lets the player drag the chat windows.
CanDragWnd = 1
