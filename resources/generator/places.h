// The recurring people and places of the story, shared by the pictures of several episodes.
#pragma once

#include <cstdint>

#include "scenery.h"

// The people.
extern const FigureStyle Granddaughter;
extern const FigureStyle Keeper;
extern const FigureStyle ClockMaker;
extern const FigureStyle Apprentice;
extern const FigureStyle Traveller;
extern const FigureStyle Fishmonger;
extern const FigureStyle Emma;
extern const FigureStyle BellRinger;
extern const FigureStyle StationMaster;
extern const FigureStyle Master;
extern const FigureStyle Lina;
extern const FigureStyle LanternMaker;
extern const FigureStyle Landlady;

// A person as seen in one scene: carrying a lantern or an umbrella, facing left (-1) or right (1).
FigureStyle With(FigureStyle style, bool lantern, bool umbrella = false, float facing = 1);

// The places.
void Town(Scene& s, float x0, float x1, float waterY, uint32_t seed);
void Harbour(Scene& s, float horizon, float lighthouseX, float lighthouseHeight, float townFrom, float townTo);
void Interior(Scene& s, uint32_t wall, float floorY, float windowX0, float windowX1);
void ClockWall(Scene& s, uint32_t seed, float hourOffset, bool stopped);
void Workbench(Scene& s, float y, uint32_t seed);
void Station(Scene& s, bool train, float trainX);
void Market(Scene& s, float horizon, uint32_t seed);
void FishTable(Scene& s, float y, uint32_t seed);
void FestivalLane(Scene& s, bool crowd);
void Snow(Scene& s, uint32_t seed);
void Letter(Scene& s, float x, float y, float angle);
void LampRoom(Scene& s);
