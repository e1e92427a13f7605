// The pictures and the imaging factory, started on first use (pictures.cpp).
#pragma once

void PicturesStop();
int LayerLivePictureCount();  // the pictures held at the moment, for the tests
