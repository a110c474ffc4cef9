-- Status icon image files.
StateIconImgList = {}
