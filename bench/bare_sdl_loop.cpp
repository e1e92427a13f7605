// The reference that bench/run.sh measures the player against: a bare SDL2 program on the same
// software path (one streaming texture of the software renderer), showing one picture and one
// line of Japanese text and presenting every 80 ms until it is told to quit.
//   bench_bare_sdl_loop PICTURE.png FONT
// Like the player, it writes "First frame presented N ms after start" (counted from main) to Log.txt in the
// working folder.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "clock.h"
#include "picture_decode.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr Uint32 FrameMilliseconds = 80;

SDL_Surface* LoadPicture(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    return DecodePicture(bytes.data(), bytes.size());
}

bool QuitAsked()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    MarkProgramStart();  // the player's clock starts where its main begins, and so does this one
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png FONT\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare SDL loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width,
                                          Height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, Width, Height)
                 : nullptr;
    SDL_Surface* picture = LoadPicture(argv[1]);
    TTF_Font* font = TTF_OpenFont(argv[2], 16);
    SDL_Surface* line =
        font ? TTF_RenderUTF8_Solid(font, "ＮＯＷ ＬＯＡＤＩＮＧ・・・・", SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!texture || !picture || !line) {
        std::fprintf(stderr, "cannot start: %s\n", SDL_GetError());
        return 1;
    }
    bool firstFrameLogged = false;
    while (!QuitAsked()) {
        const Uint32 start = SDL_GetTicks();
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            SDL_Surface* target =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, Width, Height, 32, pitch, SDL_PIXELFORMAT_XRGB8888);
            SDL_BlitSurface(picture, nullptr, target, nullptr);
            SDL_BlitSurface(line, nullptr, target, nullptr);
            SDL_FreeSurface(target);
            SDL_UnlockTexture(texture);
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (!firstFrameLogged) {
            if (FILE* log = std::fopen("Log.txt", "w")) {
                std::fprintf(log, "First frame presented %d ms after start\n", MillisecondsSinceProgramStart());
                std::fclose(log);
            }
            firstFrameLogged = true;
        }
        const Uint32 took = SDL_GetTicks() - start;
        if (took < FrameMilliseconds)
            SDL_Delay(FrameMilliseconds - took);
    }
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_FreeSurface(picture);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
