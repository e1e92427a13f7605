// The sounds (sounds.cpp): how many are held at the moment, for the tests.
#pragma once

int LayerLiveSoundCount();
