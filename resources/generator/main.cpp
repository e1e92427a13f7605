// Writes the player's resources: the pictures of one window-size mode and state, or the
// sounds. The build runs many of these jobs side by side.
//
//   marrowick_generate OUTDIR pictures SIZEMODE STATE FIRST LAST
//   marrowick_generate OUTDIR sounds
//   marrowick_generate OUTDIR icon
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "icon.h"
#include "names.h"
#include "png_file.h"
#include "scenes.h"
#include "sounds.h"

namespace {

// The folder of a picture variant, as named in catalogue.txt.
std::string VariantFolder(int sizeMode, int letteringOff, int look, int state)
{
    // For example, VariantFolder(1, 0, 1, 1) gives "1_lettered_mono_night".
    return std::to_string(sizeMode) + (letteringOff ? "_plain" : "_lettered") + (look ? "_mono" : "_colour") +
           (state ? "_night" : "_day");
}

bool WritePictures(const std::filesystem::path& out, int sizeMode, int state, int first, int last)
{
    // Indexed by sizeMode, which main limits to 0..2. The height is 3/4 of the width: 480, 720 or
    // 960.
    static const int widths[3] = {640, 960, 1280};
    LetteringFonts fonts;
    if (!fonts.Open())
        return false;
    const int width = widths[sizeMode], height = width * 3 / 4;
    for (int picture = first; picture <= last; ++picture) {
        Canvas scene(width, height);
        // Each picture is painted once, and every variant starts from a copy of it.
        PaintPicture(scene, fonts, picture, state == 1);
        for (int letteringOff = 0; letteringOff < 2; ++letteringOff) {
            // A copy, so the words drawn on the lettered variant never reach the plain one.
            Canvas variant = scene;
            if (!letteringOff)
                for (const Lettering& word : SoundWords(picture, state == 1))
                    fonts.Draw(variant, word);
            // Each picture yields four files: lettered or plain, each in colour and mono; look ==
            // 1 asks WritePng for mono.
            for (int look = 0; look < 2; ++look) {
                std::filesystem::path folder = out / "cg" / VariantFolder(sizeMode, letteringOff, look, state);
                std::filesystem::create_directories(folder);
                char name[16];
                // Two-digit names, so picture 7 becomes "07.png".
                std::snprintf(name, sizeof name, "%02d.png", picture);
                const std::string title = "Marrowick picture " + std::to_string(picture);
                if (!WritePng((folder / name).string(), variant, look == 1, title)) {
                    std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
                    return false;
                }
            }
        }
    }
    return true;
}

bool WriteSounds(const std::filesystem::path& out)
{
    struct Sound {
        const char* file;
        WaveSound (*make)();
    };
    // The effects in the order of SoundEffect, "SE" 3100 + effect.
    Sound effects[EffectCount] = {};
    effects[EffectHeartbeat] = {"heartbeat.wav", Heartbeat};
    effects[EffectRain] = {"rain.wav", RainLoop};
    effects[EffectFootsteps] = {"footsteps.wav", Footsteps};
    effects[EffectClock] = {"clock.wav", TickingClock};
    effects[EffectBell] = {"bell.wav", HarbourBell};
    const Sound music[2] = {{"title_theme.wav", TitleTheme}, {"episode_theme.wav", EpisodeTheme}};

    std::filesystem::create_directories(out / "sound");
    // Writing stops at the first file that fails, and the job reports failure.
    for (const Sound& sound : music)
        if (!WriteWave((out / "sound" / sound.file).string(), sound.make()))
            return false;
    for (const Sound& sound : effects)
        if (!WriteWave((out / "sound" / sound.file).string(), sound.make()))
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit codes: 0 on success, 1 when a file could not be written, 2 for bad arguments.
    if (argc == 3 && std::string(argv[2]) == "sounds")
        return WriteSounds(argv[1]) ? 0 : 1;
    if (argc == 3 && std::string(argv[2]) == "icon")
        return WriteIcon(argv[1]) ? 0 : 1;
    if (argc == 7 && std::string(argv[2]) == "pictures") {
        // atoi reads text that is not a number as 0, so it passes the range checks as mode, state
        // or picture 0.
        int sizeMode = std::atoi(argv[3]), state = std::atoi(argv[4]);
        int first = std::atoi(argv[5]), last = std::atoi(argv[6]);
        if (sizeMode >= 0 && sizeMode <= 2 && (state == 0 || state == 1) && first >= 0 && last < PictureCount &&
            first <= last)
            return WritePictures(argv[1], sizeMode, state, first, last) ? 0 : 1;
    }
    // Reached for any other argument count or command, and for picture arguments out of range.
    std::fprintf(stderr, "usage: %s OUTDIR pictures SIZEMODE STATE FIRST LAST | OUTDIR sounds | OUTDIR icon\n",
                 argv[0]);
    return 2;
}
