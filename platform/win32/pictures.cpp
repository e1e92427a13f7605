// Pictures: PNG resources decoded with the Windows Imaging Component into 0x00RRGGBB pixels
// the layer owns, handed to the player as handles that are never given out twice. The chunk
// structure and every chunk's CRC are checked before the decoder sees the bytes, so a damaged
// picture fails to load whatever the decoder itself would make of it.
#include "pictures.h"
#include "windows_api.h"

#include <wincodec.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "canvas.h"
#include "log.h"
#include "platform.h"
#include "png_chunks.h"
#include "resources.h"

namespace {

// Larger than any drawing size; a damaged header claiming more is refused before allocating.
constexpr UINT MaxSide = 8192;

struct Picture {
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

std::map<int, Picture> pictures;
int nextPicture = 1;
std::set<std::pair<std::string, int>> missingLogged;  // type and id
IWICImagingFactory* factory = nullptr;

template <typename T>
void Release(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

IWICImagingFactory* Factory()
{
    if (!factory) {
        const HRESULT result =
            CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
        if (FAILED(result)) {
            LayerLog("Pictures: cannot start the imaging component (0x%08lx)", static_cast<unsigned long>(result));
            factory = nullptr;
        }
    }
    return factory;
}

// Decodes the PNG into `picture`; otherwise returns why not.
const char* Decode(const unsigned char* bytes, uint32_t size, Picture* picture)
{
    if (!PngChunksIntact(bytes, size)) {
        return "damaged: a chunk is cut short or fails its CRC check";
    }
    IWICImagingFactory* imaging = Factory();
    if (!imaging) {
        return "no imaging component";
    }
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    const char* problem = nullptr;
    UINT width = 0, height = 0;
    if (FAILED(imaging->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), size)) ||
        FAILED(imaging->CreateDecoderFromStream(stream, &GUID_ContainerFormatPng, WICDecodeMetadataCacheOnDemand,
                                                &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height))) {
        problem = "not a PNG the imaging component reads";
    } else if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) {
        problem = "picture size out of range";
    } else if (FAILED(imaging->CreateFormatConverter(&converter)) ||
               FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                            WICBitmapPaletteTypeCustom))) {
        problem = "cannot convert it to 32-bit pixels";
    } else {
        picture->width = static_cast<int>(width);
        picture->height = static_cast<int>(height);
        picture->pixels.assign(size_t{width} * height, 0u);
        if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                         reinterpret_cast<BYTE*>(picture->pixels.data())))) {
            problem = "the pixel data does not decode";
        }
    }
    Release(converter);
    Release(frame);
    Release(decoder);
    Release(stream);
    return problem;
}

}  // namespace

void PicturesStop()
{
    Release(factory);
}

int PlatformLoadPictureResource(int id, const char* type)
{
    const int resourceId = id & 0xFFFF;
    const char* typeName = type ? type : "(none)";
    const unsigned char* bytes = nullptr;
    uint32_t size = 0;
    if (!FindResourceBytes(type, resourceId, &bytes, &size)) {
        // A black page asks for its missing id on purpose at every visit: once a run is enough.
        if (missingLogged.emplace(typeName, resourceId).second) {
            LayerLog("Picture %s %d: no such resource (logged once)", typeName, resourceId);
        }
        return -1;
    }
    Picture picture{};
    if (const char* problem = Decode(bytes, size, &picture)) {
        LayerLog("Picture %s %d: cannot decode (%s)", typeName, resourceId, problem);
        return -1;
    }
    if (nextPicture == INT_MAX) {
        LayerLog("Picture %s %d: out of handles", typeName, resourceId);
        return -1;
    }
    const int handle = nextPicture++;
    pictures[handle] = std::move(picture);
    return handle;
}

int PlatformDrawPicture(int x, int y, int picture, int transparent)
{
    auto found = pictures.find(picture);
    if (!CurrentCanvas() || found == pictures.end()) {
        return -1;
    }
    const Picture& source = found->second;
    CanvasDrawPixels(x, y, source.pixels.data(), source.width, source.height, source.width * 4, transparent != 0);
    return 0;
}

int PlatformReleasePicture(int picture, int)
{
    return pictures.erase(picture) == 1 ? 0 : -1;
}

int PlatformReleaseAllPictures(int)
{
    pictures.clear();
    return 0;
}

int LayerLivePictureCount()
{
    return static_cast<int>(pictures.size());
}
