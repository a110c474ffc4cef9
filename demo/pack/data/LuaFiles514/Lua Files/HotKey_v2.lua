-- The default hot-key layout: each entry is a key and the shortcut slot it presses.
HotKeyList = {}
