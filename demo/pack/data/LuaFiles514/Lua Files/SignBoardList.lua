-- Sign boards over non-player characters.
SignBoardList = {}
