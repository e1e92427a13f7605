// Pictures: decoded from the embedded catalogue into surfaces the layer owns, handed to the
// player as handles that are never given out twice.
#include "pictures.h"

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "canvas.h"
#include "canvas_surface.h"
#include "catalogue.h"
#include "log.h"
#include "picture_decode.h"
#include "platform.h"

namespace {

std::map<int, SDL_Surface*> pictures;
int nextPicture = 1;
std::set<std::pair<std::string, int>> missingLogged;  // type and id

SDL_Surface* LivePicture(int handle)
{
    auto found = pictures.find(handle);
    return found == pictures.end() ? nullptr : found->second;
}

// The embedded bytes of a decoded picture are not needed again until it is next loaded: their
// whole pages are given back, so that the memory the program holds does not grow with every
// picture a long reading has shown. They lie in the executable's read-only mapping, so a later
// load reads them again from the page cache.
void GiveBackPages(const unsigned char* bytes, size_t size)
{
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(bytes) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes) + size) / page * page;
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

}  // namespace

int PlatformLoadPictureResource(int id, const char* type)
{
    const int resourceId = id & 0xFFFF;
    const char* typeName = type ? type : "(none)";
    const EmbeddedResource* resource = FindEmbeddedResource(type, resourceId);
    if (!resource) {
        // A black page asks for its missing id on purpose at every visit: once a run is enough.
        if (missingLogged.emplace(typeName, resourceId).second) {
            LayerLog("Picture %s %d: no such resource (logged once)", typeName, resourceId);
        }
        return -1;
    }
    std::string problem;
    SDL_Surface* surface = DecodePicture(resource->data, resource->size, &problem);
    GiveBackPages(resource->data, resource->size);
    if (!surface) {
        LayerLog("Picture %s %d: cannot decode (%s)", typeName, resourceId, problem.c_str());
        return -1;
    }
    if (nextPicture == INT_MAX) {
        SDL_FreeSurface(surface);
        LayerLog("Picture %s %d: out of handles", typeName, resourceId);
        return -1;
    }
    const int handle = nextPicture++;
    pictures[handle] = surface;
    return handle;
}

namespace {

// An opaque, unblended picture in the canvas's own format: its visible rows copied as they
// are, the bytes SDL's blit would write. SDL's copy streams past the cache, so the text box
// blended over the picture next would read the canvas back from memory.
void CopyOpaque(SDL_Surface* source, SDL_Surface* canvas, int x, int y)
{
    const SDL_Rect placed{x, y, source->w, source->h};
    const SDL_Rect whole{0, 0, canvas->w, canvas->h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&placed, &whole, &shown))
        return;
    const auto* from = static_cast<const uint8_t*>(source->pixels) + (shown.y - y) * source->pitch + (shown.x - x) * 4;
    auto* to = static_cast<uint8_t*>(canvas->pixels) + shown.y * canvas->pitch + shown.x * 4;
    for (int row = 0; row < shown.h; ++row, from += source->pitch, to += canvas->pitch)
        std::memcpy(to, from, size_t(shown.w) * 4);
}

void DrawPicture(const CanvasDrawing& drawing)
{
    SDL_Surface* canvas = LayerCanvas();
    auto* source = static_cast<SDL_Surface*>(drawing.source);
    const bool blended = drawing.blendMode == PlatformBlendAlpha;
    if (!drawing.transparent && !blended && source->format->format == canvas->format->format &&
        source->format->BytesPerPixel == 4) {
        CopyOpaque(source, canvas, drawing.x1, drawing.y1);
        return;
    }
    // Transparent drawing leaves out the black pixels; the blend applies as to boxes.
    SDL_SetColorKey(source, drawing.transparent ? SDL_TRUE : SDL_FALSE, 0);
    SDL_SetSurfaceBlendMode(source, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetSurfaceAlphaMod(source, blended ? static_cast<Uint8>(drawing.blendWeight) : 255);
    SDL_Rect where{drawing.x1, drawing.y1, 0, 0};
    SDL_BlitSurface(source, nullptr, canvas, &where);
}

const CanvasSourceKind PictureKind{CanvasKeepSurface, CanvasDropSurface, DrawPicture, true};

}  // namespace

int PlatformDrawPicture(int x, int y, int picture, int transparent)
{
    SDL_Surface* source = LivePicture(picture);
    if (!LayerCanvas() || !source)
        return -1;
    CanvasSubmitSurface(&PictureKind, source, x, y, transparent != 0);
    return 0;
}

int PlatformReleasePicture(int picture, int)
{
    auto found = pictures.find(picture);
    if (found == pictures.end())
        return -1;
    SDL_FreeSurface(found->second);
    pictures.erase(found);
    return 0;
}

int PlatformReleaseAllPictures(int)
{
    for (auto& [handle, surface] : pictures)
        SDL_FreeSurface(surface);
    pictures.clear();
    return 0;
}

int LayerLivePictureCount()
{
    return static_cast<int>(pictures.size());
}
