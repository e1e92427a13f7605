// The pictures (pictures.cpp): how many are held at the moment, for the tests.
#pragma once

int LayerLivePictureCount();
