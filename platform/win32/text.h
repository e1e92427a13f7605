// The default font, drawn with GDI on the canvas (text.cpp).
#pragma once

void TextStart();
void TextStop();
