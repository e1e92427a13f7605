/*
 * Looks up a picture number's entry, either the title or a slot in one of the episodes' tables,
 * and paints it into a scene whose seed comes from that number, adding the night vignette
 * afterwards. SoundWords reads the same entry's word and turns it into one or two letterings. A
 * compile-time check proves that the episode ranges follow the title back to back, which is what
 * lets Entry find an episode just by walking the ranges.
 */
#include "scenes.h"

namespace {

const PictureEntry* const EpisodePictures[EpisodeCount] = {
    Episode0Pictures, Episode1Pictures, Episode2Pictures, Episode3Pictures, Episode4Pictures, Episode5Pictures,
};

// The episodes' pictures follow the title without a gap, so a picture number finds its entry.
constexpr bool RangesFollowTheTitle()
{
    int32_t next = TitlePictureNumber + 1;
    for (const EpisodeRange& range : EpisodeRanges) {
        // An empty range, with last below first, also fails the check.
        if (range.first != next || range.last < range.first)
            return false;
        next = range.last + 1;
    }
    return true;
}
static_assert(RangesFollowTheTitle());

const PictureEntry& Entry(int picture)
{
    int episode = 0;
    if (picture == TitlePictureNumber)
        return TitleEntry;
    // The picture must lie inside some range; the loop stops at the first episode whose last is at
    // or above it, so if episode 0 covered 1–5, picture 7 would land in episode 1 at index 7 − 6 =
    // 1.
    while (picture > EpisodeRanges[episode].last)
        ++episode;
    return EpisodePictures[episode][picture - EpisodeRanges[episode].first];
}

}  // namespace

void PaintPicture(Canvas& canvas, const LetteringFonts& fonts, int picture, bool night)
{
    const PictureEntry& entry = Entry(picture);
    // The seed is picture × 977 + 13: picture 2 gets 1967.
    Scene s{canvas, night, entry.weather, static_cast<uint32_t>(picture * 977 + 13)};
    entry.paint(s, fonts);
    // The title stays bright to its edges; the scenes darken toward theirs at night.
    if (s.night && picture != TitlePictureNumber)
        Vignette(s, 0.3f);
}

std::vector<Lettering> SoundWords(int picture, bool night)
{
    const SoundWord& w = Entry(picture).word;
    std::vector<Lettering> result{{w.text, w.x, w.y, w.size, w.angle, Hex(w.fill), Hex(0x1a1a2a), w.size / 9}};
    // An echoY of 0 means no echo; otherwise a copy goes at x = 500, at 80% size and with the
    // angle mirrored.
    if (w.echoY != 0)
        result.push_back({w.text, 500, w.echoY, w.size * 0.8f, -w.angle, Hex(w.fill), Hex(0x1a1a2a), w.size / 11});
    if (night)
        for (Lettering& l : result)
            l.outline = Hex(0x000000);
    return result;
}
