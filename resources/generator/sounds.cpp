/*
 * Synthesises the music and effects as floating-point samples on a circular Tape, then scales them
 * to a 16-bit WaveSound. Each public function sizes a Tape, mixes voices into it with Tape::Add,
 * and ends with ToWave. Voices are lambdas of the time since their note began. Arrange turns a
 * melody plus one chord per bar into piano or music-box notes, an arpeggio, a bass and a pad.
 * Because the Tape wraps, tails that run past its end are mixed into its start.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "noise.h"

namespace {

constexpr double TwoPi = 6.283185307179586;

double MidiToHz(int note)
{
    // Equal temperament: MIDI 69 is 440 Hz and each 12 notes doubles it, so 81 gives 880 Hz and 57
    // gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A loop of fixed length that sounds are mixed into; writes past the end wrap to the start.
class Tape {
public:
    Tape(int frames, int channels, int rate)
        : frames_(frames), channels_(channels), rate_(rate), data_(static_cast<size_t>(frames) * channels)
    {
    }
    int Rate() const { return rate_; }
    int Frames() const { return frames_; }
    int Channels() const { return channels_; }
    float& At(long frame, int channel)
    {
        // The double modulo keeps negative frames in range too: with frames_ 100, frame -1 maps to
        // 99 and frame 250 to 50.
        long wrapped = ((frame % frames_) + frames_) % frames_;
        return data_[static_cast<size_t>(wrapped) * channels_ + channel];
    }

    // Mixes voice(t) for t in [0, seconds) at the start time, panned -1 (left) to 1 (right).
    template <class Voice>
    void Add(double start, double seconds, float gain, float pan, Voice voice)
    {
        long first = std::lround(start * rate_);
        long count = std::lround(seconds * rate_);
        // Constant-power pan: at pan 0 each side gets gain × 0.707, and at -1 the left gets all of
        // gain and the right none.
        float left = gain * std::sqrt((1 - pan) / 2), right = gain * std::sqrt((1 + pan) / 2);
        for (long i = 0; i < count; ++i) {
            // The voice is called once per sample, in order, which stateful voices such as
            // NoiseBurst rely on.
            float v = static_cast<float>(voice(static_cast<double>(i) / rate_));
            // A mono tape ignores pan and takes the full gain.
            if (channels_ == 1) {
                At(first + i, 0) += v * gain;
            } else {
                At(first + i, 0) += v * left;
                At(first + i, 1) += v * right;
            }
        }
    }

    // Scales the loudest sample to peak (of full scale) and converts to 16 bits.
    WaveSound ToWave(float peak, const char* name, InfoPlace info = InfoPlace::None) const
    {
        // Starting above zero keeps an all-silent tape from dividing by zero; its samples then all
        // come out 0.
        float loudest = 1e-9f;
        for (float v : data_)
            loudest = std::max(loudest, std::abs(v));
        WaveSound sound{channels_, rate_, {}, name, info};
        sound.samples.reserve(data_.size());
        for (float v : data_)
            sound.samples.push_back(static_cast<int16_t>(std::lround(v / loudest * peak * 32767)));
        return sound;
    }

private:
    int frames_;
    int channels_;
    int rate_;
    std::vector<float> data_;
};

// Voices: functions of the time since the note began.
auto Piano(double hz, double length)
{
    return [=](double t) {
        // 6 ms linear attack, and after length a fade at e^(-10 t). There are five harmonics
        // weighted 1/k², and each decays faster than the one below (1.2 + 0.9k per second).
        double attack = std::min(1.0, t / 0.006);
        double release = t < length ? 1.0 : std::exp(-(t - length) * 10);
        double body = 0;
        for (int k = 1; k <= 5; ++k)
            body += std::sin(TwoPi * hz * k * t) * std::exp(-t * (1.2 + k * 0.9)) / (k * k);
        return attack * release * body;
    };
}

auto MusicBox(double hz)
{
    return [=](double t) {
        // Ignores note length: a 3 ms attack and three sine partials, the upper two at ratios 3.01
        // and 5.43, each dying away at its own rate.
        double attack = std::min(1.0, t / 0.003);
        return attack * (std::sin(TwoPi * hz * t) * std::exp(-t * 2.2) +
                         0.35 * std::sin(TwoPi * hz * 3.01 * t) * std::exp(-t * 5) +
                         0.12 * std::sin(TwoPi * hz * 5.43 * t) * std::exp(-t * 9));
    };
}

auto Pad(double hz, double length)
{
    return [=](double t) {
        // Rises over 0.5 s, holds, then falls linearly to zero 0.8 s after length; the max with 0
        // keeps it from going negative later. Each harmonic is a pair detuned by ±0.2%, and the
        // pair beats slowly.
        double envelope = std::min({1.0, t / 0.5, std::max(0.0, (length + 0.8 - t) / 0.8)});
        double v = 0;
        for (int k = 1; k <= 4; ++k)
            v += (std::sin(TwoPi * hz * k * 1.002 * t) + std::sin(TwoPi * hz * k * 0.998 * t)) / (k * 1.6);
        return envelope * v;
    };
}

auto Bass(double hz, double length)
{
    return [=](double t) {
        double attack = std::min(1.0, t / 0.01);
        double release = t < length ? 1.0 : std::exp(-(t - length) * 12);
        // Fundamental plus a quieter octave, under an overall e^(-1.5 t) decay.
        return attack * release * std::exp(-t * 1.5) * (std::sin(TwoPi * hz * t) + 0.3 * std::sin(TwoPi * hz * 2 * t));
    };
}

struct MelodyNote {
    int midi;  // 0 is a rest
    // Length in beats; both themes' melodies sum to exactly four beats per chord, 64 for the title
    // and 32 for the episodes theme.
    double beats;
};

struct Chord {
    int root;  // MIDI note of the bass
    int third;
    int fifth;
};

// A melody over one chord per bar, with an arpeggio, a bass and a soft pad, on a tape whose
// length is exactly bars x 4 beats.
void Arrange(Tape& tape, const std::vector<MelodyNote>& melody, const std::vector<Chord>& chords, bool musicBox)
{
    // Seconds per beat from the tape length: the title theme's 1934376 frames at 44100 Hz are
    // about 43.86 s over 16 bars × 4 beats, so a beat is about 0.685 s.
    const double beat = static_cast<double>(tape.Frames()) / tape.Rate() / (chords.size() * 4);
    double time = 0;
    for (const MelodyNote& note : melody) {
        // Rests (midi 0) add nothing but still advance time below. Each note rings 1.8 s past its
        // written length, so the last notes' tails land at the start of the tape. Both branches
        // are wrapped in std::function because the two lambdas have different types and the
        // conditional needs one type.
        if (note.midi)
            tape.Add(time, note.beats * beat + 1.8, 0.5f, 0.1f,
                     musicBox ? std::function<double(double)>(MusicBox(MidiToHz(note.midi)))
                              : std::function<double(double)>(Piano(MidiToHz(note.midi), note.beats * beat)));
        time += note.beats * beat;
    }
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& chord = chords[bar];
        double start = bar * 4 * beat;
        // Eight eighth notes per bar over the chord, one and two octaves up, panned right on odd
        // steps and left on even ones.
        const int arpeggio[8] = {chord.root + 12, chord.fifth + 12, chord.third + 24, chord.fifth + 12,
                                 chord.root + 24, chord.fifth + 12, chord.third + 24, chord.fifth + 12};
        for (int i = 0; i < 8; ++i)
            tape.Add(start + i * beat / 2, beat / 2 + 1.2, musicBox ? 0.12f : 0.16f, i % 2 ? 0.45f : -0.35f,
                     Piano(MidiToHz(arpeggio[i]), beat / 2));
        // Two half-note bass notes per bar on the root, centred.
        for (int half = 0; half < 2; ++half)
            tape.Add(start + half * 2 * beat, 2 * beat + 0.6, 0.22f, 0, Bass(MidiToHz(chord.root), 2 * beat));
        // Three quiet sustained chord tones an octave up, panned by whether the MIDI number is
        // odd.
        for (int note : {chord.root + 12, chord.third + 12, chord.fifth + 12})
            tape.Add(start, 4 * beat + 0.8, 0.035f, note % 2 ? -0.5f : 0.5f, Pad(MidiToHz(note), 4 * beat));
    }
}

// A decaying sine whose pitch falls from hz to hz * drop: thumps and knocks.
auto Thump(double hz, double drop, double decay)
{
    return [=](double t) {
        // The phase integrates a frequency that moves between hz × drop and hz over roughly 1/30
        // s; with drop 1 the correction term vanishes and it is a plain sine. The 2 ms ramp
        // softens the onset.
        double phase = TwoPi * hz * (t - (1 - drop) * (1 - std::exp(-t * 30)) / 30);
        return std::sin(phase) * std::exp(-t * decay) * std::min(1.0, t / 0.002);
    };
}

// Noise with a one-pole low-pass, for the tap of a step or the hiss of rain.
auto NoiseBurst(uint32_t seed, double cutoff, double decay, int rate)
{
    // One-pole coefficient for this cutoff and rate: at 2500 Hz and 11025 Hz, k = 1 − e^(−1.425) ≈
    // 0.76.
    const double k = 1 - std::exp(-TwoPi * cutoff / rate);
    // mutable so that the random stream and the filter state advance with each call; each copy of
    // the lambda carries its own.
    return [=, random = Random(seed), state = 0.0](double t) mutable {
        state += k * (random.Uniform(-1, 1) - state);
        return state * std::exp(-t * decay);
    };
}

}  // namespace

WaveSound TitleTheme()
{
    Tape tape(1934376, 2, 44100);
    // Pitches as MIDI numbers; the chords subtract 12, 24 or 36 to put them in lower octaves.
    const int D = 62, E = 64, Fs = 66, G = 67, A = 69, B = 71, Cs = 73;
    std::vector<Chord> chords = {
        {D - 24, Fs - 24, A - 24}, {B - 36, D - 24, Fs - 24}, {G - 36, B - 36, D - 24},      {A - 36, Cs - 36, E - 24},
        {D - 24, Fs - 24, A - 24}, {B - 36, D - 24, Fs - 24}, {E - 24, G - 24, B - 36 + 12}, {A - 36, Cs - 36, E - 24},
        {G - 36, B - 36, D - 24},  {D - 24, Fs - 24, A - 24}, {B - 36, D - 24, Fs - 24},     {Fs - 36, A - 36, Cs - 36},
        {G - 36, B - 36, D - 24},  {A - 36, Cs - 36, E - 24}, {D - 24, Fs - 24, A - 24},     {D - 24, Fs - 24, A - 24},
    };
    std::vector<MelodyNote> melody = {
        {69, 1},   {74, 1}, {78, 1.5}, {76, 0.5}, {74, 1}, {71, 1},   {74, 2},   {71, 1},   {74, 1},   {79, 1.5},
        {78, 0.5}, {76, 3}, {0, 1},    {69, 1},   {74, 1}, {78, 1},   {81, 1},   {83, 1.5}, {81, 0.5}, {78, 2},
        {79, 1},   {78, 1}, {76, 1},   {74, 1},   {76, 3}, {0, 1},    {86, 2},   {83, 1},   {79, 1},   {81, 2},
        {78, 2},   {78, 1}, {79, 1},   {81, 1},   {83, 1}, {81, 1.5}, {78, 0.5}, {73, 2},   {71, 1},   {74, 1},
        {79, 1},   {83, 1}, {81, 1},   {79, 1},   {78, 1}, {76, 1},   {74, 3},   {0, 1},    {0, 4},
    };
    Arrange(tape, melody, chords, false);
    return tape.ToWave(0.7f, "Marrowick title theme");
}

WaveSound EpisodeTheme()
{
    Tape tape(580201, 2, 44100);
    const int A = 57, B = 59, C = 60, D = 62, E = 64, F = 65, G = 67, Gs = 68;
    std::vector<Chord> chords = {
        {A - 12, C - 12, E - 12}, {F - 12, A - 12, C}, {C - 12, E - 12, G - 12}, {G - 24, B - 12, D - 12},
        {A - 12, C - 12, E - 12}, {F - 12, A - 12, C}, {G - 24, B - 12, D - 12}, {E - 24, Gs - 12, B - 12},
    };
    std::vector<MelodyNote> melody = {
        {76, 1},   {81, 1},   {79, 0.5}, {76, 0.5}, {72, 1}, {77, 1}, {81, 1}, {84, 1}, {81, 1}, {79, 1.5}, {76, 0.5},
        {72, 1},   {76, 1},   {74, 2},   {71, 1},   {74, 1}, {76, 1}, {81, 1}, {83, 1}, {84, 1}, {81, 1},   {77, 1},
        {81, 0.5}, {79, 0.5}, {77, 1},   {79, 1},   {74, 1}, {71, 1}, {74, 1}, {76, 2}, {68, 1}, {71, 1},
    };
    // true selects the music box for the melody and a quieter arpeggio (gain 0.12 rather than
    // 0.16).
    Arrange(tape, melody, chords, true);
    return tape.ToWave(0.7f, "Marrowick episodes theme");
}

WaveSound Heartbeat()
{
    Tape tape(42304, 2, 44100);
    // Two beats, the second later, quieter and higher: 0.02 s and 0.27 s into a loop of 42304
    // frames (about 0.96 s).
    tape.Add(0.02, 0.35, 1.0f, 0, Thump(62, 0.7, 14));
    tape.Add(0.27, 0.35, 0.7f, 0, Thump(70, 0.7, 16));
    // Here the name chunk follows the samples; RainLoop puts it before them.
    return tape.ToWave(0.85f, "Heartbeat", InfoPlace::AfterData);
}

WaveSound RainLoop()
{
    const int frames = 27464;
    Tape tape(frames, 2, 44100);
    // Filtered noise, run three times round the loop so the filter has settled into its own
    // tail when the kept last round starts: the seam is then as smooth as any other sample.
    for (int channel = 0; channel < 2; ++channel) {
        // Different seeds per channel (3101, 3102), so left and right differ.
        Random random(3101 + channel);
        std::vector<float> noise(frames);
        for (float& v : noise)
            v = random.Uniform(-1, 1);
        double low = 0, band = 0;
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < frames; ++i) {
                // Two cascaded one-pole low-passes; low minus band keeps what lies between their
                // cutoffs.
                low += 0.25 * (noise[i] - low);
                band += 0.05 * (low - band);
                // Assignment, not +=: the noise is written first and the drops below are mixed
                // over it, so this order matters.
                if (round == 2)
                    tape.At(i, channel) = static_cast<float>((low - band) * 0.6);
            }
    }
    Random drops(31010);
    // 40 drops starting anywhere in the loop of 27464 / 44100 ≈ 0.623 s; those that start near the
    // end wrap to the start.
    for (int i = 0; i < 40; ++i)
        tape.Add(drops.Uniform(0, 0.623f), 0.05, drops.Uniform(0.2f, 0.5f), drops.Uniform(-0.8f, 0.8f),
                 Thump(drops.Uniform(1800, 3200), 0.8, 120));
    return tape.ToWave(0.6f, "Rain", InfoPlace::BeforeData);
}

WaveSound Footsteps()
{
    Tape tape(6744, 1, 11025);
    // Two steps 0.3 s apart in a 6744-frame mono loop at 11025 Hz (about 0.61 s): a low thump, a
    // noise tap and a click 4 ms later.
    for (double start : {0.01, 0.31}) {
        tape.Add(start, 0.12, 1.0f, 0, Thump(180, 0.8, 45));
        // Seeds 10 and 310, so the two taps differ.
        tape.Add(start, 0.06, 0.6f, 0, NoiseBurst(static_cast<uint32_t>(start * 1000), 2500, 70, 11025));
        tape.Add(start + 0.004, 0.05, 0.5f, 0, Thump(900, 1, 90));
    }
    return tape.ToWave(0.8f, "Footsteps");
}

WaveSound TickingClock()
{
    Tape tape(4599, 1, 11025);
    // A high click and a lower one, with a short noise tick on top.
    tape.Add(0.01, 0.04, 1.0f, 0, Thump(2600, 1, 180));
    tape.Add(0.01, 0.06, 0.6f, 0, Thump(1300, 1, 110));
    tape.Add(0.012, 0.01, 0.4f, 0, NoiseBurst(3103, 4000, 400, 11025));
    return tape.ToWave(0.75f, "Ticking clock");
}

WaveSound HarbourBell()
{
    // Each partial lasts exactly the tape's length, so nothing wraps round to the start.
    const double seconds = 86139 / 44100.0;
    Tape tape(86139, 2, 44100);
    // The partials of a cast bell over a 196 Hz strike note: hum, prime, tierce, quint, nominal.
    const double ratios[] = {0.5, 1.0, 1.183, 1.506, 2.0, 2.514, 2.662, 3.011};
    const double weights[] = {0.5, 0.8, 0.6, 0.3, 0.7, 0.25, 0.2, 0.15};
    for (int i = 0; i < 8; ++i) {
        // Higher partials die faster: ratio 0.5 decays at 1.2 per second, and ratio 3.011 at about
        // 2.71.
        double hz = 196 * ratios[i], decay = 0.9 + ratios[i] * 0.6;
        tape.Add(0, seconds, static_cast<float>(weights[i]), i % 2 ? 0.3f : -0.3f, [=](double t) {
            // Faded out over the last quarter second so the sound ends in silence.
            double fade = std::clamp((seconds - t) / 0.25, 0.0, 1.0);
            return std::sin(TwoPi * hz * t) * std::exp(-t * decay) * std::min(1.0, t / 0.002) * fade;
        });
    }
    return tape.ToWave(0.85f, "Harbour bell");
}
