// The default font (text.cpp).
#pragma once

void TextLoadFontconfig();  // begins loading fontconfig in the background
void TextStart();
void TextStop();
int TextFontSize();
int TextLineHeight();             // 0 while no font can draw
int TextWidth(const char* utf8);  // 0 while no font can draw
