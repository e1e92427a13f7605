// The building blocks of Marrowick's pictures: sky, sea, houses, the lighthouse, boats,
// figures, clocks, the bell tower, market stalls, lanterns, fog and rain. Each block paints
// in design units (640 x 480) and takes the time of day and the weather from the Scene, so a
// scene painted by day and by night keeps its composition and changes only its light.
// The blocks are defined in scenery/, one file per section below.
#pragma once

#include <cstdint>

#include "canvas.h"

enum class Weather { Clear, Cloudy, Storm, Fog, Dawn, Dusk };

struct Scene {
    Canvas& canvas;
    bool night;
    Weather weather;
    uint32_t seed;

    // A surface colour under the scene's light.
    Rgb Lit(Rgb day) const;
    Rgb Lit(uint32_t hex) const { return Lit(Hex(hex)); }
    // Glass by day, warm lamplight by night.
    Rgb Window() const;
    bool Dark() const { return night || weather == Weather::Storm; }
};

// Sky, sea and land (scenery/sky_and_sea.cpp, with the Scene's light).
void Sky(Scene& s, float horizon);
void Sea(Scene& s, float horizon, float bottom = 480);
void Moon(Scene& s, float x, float y, float r);
void Sun(Scene& s, float x, float y, float r);
void Hills(Scene& s, float baseY, float height, uint32_t colour, uint32_t seed);
void Headland(Scene& s, float x0, float x1, float topY, float seaY, uint32_t colour);

// Buildings, boats and the waterfront (scenery/buildings.cpp).
// A row of gabled houses standing on baseY between x0 and x1.
void Houses(Scene& s, float x0, float x1, float baseY, float minHeight, float maxHeight, uint32_t seed,
            float depthShade = 0);
void House(Scene& s, float x, float baseY, float width, float height, Rgb wall, Rgb roof, int windows,
           bool door = true);
void Lighthouse(Scene& s, float x, float baseY, float height, bool beam = true);
void BellTower(Scene& s, float x, float baseY, float height);
void Bell(Scene& s, float cx, float top, float size, float swing = 0);
void Boat(Scene& s, float x, float waterY, float size, uint32_t hull, bool sail = false, float tilt = 0);
void Ferry(Scene& s, float x, float waterY, float size);
void Pier(Scene& s, float x0, float x1, float deckY, float thickness);
void Quay(Scene& s, float topY, float bottom);

// People, clocks, lanterns and the market (scenery/people.cpp).
struct FigureStyle {
    uint32_t coat = 0x35507a;
    uint32_t hair = 0x3a2a20;
    uint32_t skin = 0xf1c9a5;
    bool skirt = false;
    bool lantern = false;
    bool umbrella = false;
    bool hat = false;
    bool suitcase = false;
    float facing = 1;  // 1 right, -1 left
};
void Figure(Scene& s, float x, float footY, float height, const FigureStyle& style);

void ClockFace(Scene& s, float cx, float cy, float r, float hours, float minutes, uint32_t frame);
void Gear(Scene& s, float cx, float cy, float r, int teeth, Rgb colour, float turn);
void Lantern(Scene& s, float x, float y, float r, uint32_t colour);
void LanternString(Scene& s, float x0, float y0, float x1, float y1, float sag, int count, uint32_t seed);
void Stall(Scene& s, float x, float baseY, float width, float height, uint32_t stripeA, uint32_t stripeB);
void Fish(Scene& s, float cx, float cy, float length, uint32_t colour, float angle = 0);
void Crate(Scene& s, float x, float baseY, float w, float h);
void Gull(Scene& s, float x, float y, float span);
void Lamppost(Scene& s, float x, float baseY, float height);

// Interiors (scenery/interiors.cpp).
void WoodWall(Scene& s, float floorY, uint32_t colour);
void Floor(Scene& s, float floorY, uint32_t colour);
// A window frame from (x0, y0) to (x1, y1) whose panes show a small harbour view.
void WindowView(Scene& s, float x0, float y0, float x1, float y1, bool sea = true);
void Shelf(Scene& s, float x0, float x1, float y, uint32_t colour);
void TableTop(Scene& s, float x0, float x1, float y, float depth, uint32_t colour);
void HangingLamp(Scene& s, float x, float y);

// Streets (scenery/buildings.cpp): a lane running into the distance between two rows of house fronts.
void Lane(Scene& s, float vanishX, float vanishY, uint32_t wall, uint32_t ground);

// Tower insides, the lighthouse's lamp room and the shop (scenery/interiors.cpp).
void StoneWall(Scene& s, float bottom, uint32_t colour);
void SpiralStair(Scene& s, float topY, float bottomY);
void Lens(Scene& s, float cx, float cy, float rx, float ry);
void LensClockwork(Scene& s, float cx, float topY);
void GalleryRail(Scene& s, float y);
void Movement(Scene& s, float cx, float baseY, float size, float swing);
void Fireplace(Scene& s, float x, float floorY, float width);

// People's things and the harbour's fittings (scenery/fittings.cpp).
void Stick(Scene& s, float x, float footY, float height);
void LyingFigure(Scene& s, float x, float y, float length, const FigureStyle& style);
void BellFrame(Scene& s, float x, float baseY, float height, float swing);
void StationClock(Scene& s, float x, float baseY, float top, float r, float hours, float minutes);
void Handcart(Scene& s, float x, float baseY, float size);
void Bakery(Scene& s, float x0, float y0, float x1, float y1);
void AnchorSign(Scene& s, float cx, float cy, float size);

// Sea, land and weather details (scenery/details.cpp).
void Rocks(Scene& s, float x, float y, float size);
void Spray(Scene& s, float x, float y, float size, uint32_t seed);
void Beam(Scene& s, float x, float y, float reach, float spread, float strength);
void WetGround(Scene& s, float fromY, uint32_t seed);
void RainIn(Scene& s, float x0, float y0, float x1, float y1, int count, uint32_t seed);
void FogBank(Scene& s, float x1, float density);
void StoneWalls(Scene& s, float leftX, float rightX, float vanishX, float vanishY, float height);

// Whole-picture effects, painted last (scenery/effects.cpp).
void Fog(Scene& s, float density, float fromY);
void Rain(Scene& s, float density, uint32_t seed);
void Lightning(Scene& s, float x, float y0, float y1, uint32_t seed);
void Stars(Scene& s, float bottom, uint32_t seed);
void Firework(Scene& s, float x, float y, float r, uint32_t colour, uint32_t seed);
void Vignette(Scene& s, float strength);
