#pragma once
// The book window's four buttons, each a sprite with one action per look (normal, under the
// pointer, pressed): DATA_DIR/sprite/book/책갈피 (a red ribbon, the bookmark), 책왼쪽 and 책오른쪽
// (a left and a right arrow, the pages) and 책닫기 (a cross, close), .spr and .act each; and the
// Old Book's icon, DATA_DIR/texture/유저인터페이스/item/old_book.bmp.
#include <string>

bool WriteBookArt(const std::string& data);
