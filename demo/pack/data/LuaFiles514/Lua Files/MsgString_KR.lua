-- Texts the data scripts show, by key.
MsgStr_KR = {}
