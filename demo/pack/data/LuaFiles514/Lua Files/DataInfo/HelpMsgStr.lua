-- Help texts by key.
HelpMsgStr = {}
