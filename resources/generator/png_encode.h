// PNG bytes from 8-bit samples: truecolour or greyscale, non-interlaced, a pHYs chunk and a
// tEXt title, the image data compressed with libdeflate. Used by the generator and by the
// benchmark that compares encodings.
#pragma once

#include <string>
#include <vector>

using PngBytes = std::vector<unsigned char>;

// How the rows are filtered: not at all (the fastest to decode), or per row the cheaper of Sub
// and Up by the usual sum of absolute residues.
enum class PngFilter { None, SubOrUp };

struct PngEncoding {
    PngFilter filter;
    int level;  // libdeflate's, 0 to 12
};

inline constexpr int TrialLevel = 6;  // where the filter is chosen
inline constexpr int FinalLevel = 9;  // what the chosen filter is compressed with

// The encodings the choice is made among, which the benchmark decodes side by side.
inline constexpr PngEncoding CandidateEncodings[] = {{PngFilter::None, TrialLevel},
                                                     {PngFilter::SubOrUp, TrialLevel},
                                                     {PngFilter::None, FinalLevel},
                                                     {PngFilter::SubOrUp, FinalLevel}};

// `samples` holds the rows one after another, 3 bytes a pixel (RGB) or 1 (grey). Empty when
// the compressor cannot be made.
PngBytes EncodePng(const PngBytes& samples, int width, int height, bool greyscale, PngEncoding encoding,
                   const std::string& title);

// The encoding the generator takes for these samples: the filter by a trial at the fast level,
// where the filtered rows must compress a real margin smaller, since unfiltering costs the
// player decode time at every page turn; then the final level.
PngEncoding ChooseEncoding(const PngBytes& samples, int width, bool greyscale);
