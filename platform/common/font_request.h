// The font the player asks for: PlatformSetFontType and PlatformSetFontSize, defined here for
// both backends, which check the request and hand a valid size to the backend's text part.
#pragma once

// Defined by each backend's text part: the size in pixels, always positive, for the text drawn
// from now on.
void TextSetSize(int size);
