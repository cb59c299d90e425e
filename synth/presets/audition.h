#pragma once
// Offline rendering of one preset note and the measurements a person or a test makes on it:
// level, brightness, decay, length of the tail and the partials of the spectrum. Used by the
// audition tool and the bank's tests; never by the audio thread.
#include <string_view>
#include <vector>

namespace synth {

struct renderednote {
  std::vector<float> left, right;  // 44100 Hz; the note starts at sample 0
  bool ended = false;              // the note fell silent before the render's time limit
  // Mid signal (left + right) / 2: what the measurements below read.
  std::vector<float> mid() const;
};

// Renders one note of the preset `key` at `pitch` and `velocity` (0..256), held for `hold`
// seconds (0.015 to 15; one step at the tempo that makes a step that long), then its release
// until the engine drops it or `maxtail` seconds have passed.
renderednote rendernote(std::string_view key, int pitch, double hold, double maxtail = 10.0,
                        int velocity = 256);

// Largest absolute sample of either channel.
double peaklevel(const renderednote& n);
// Root mean square of x over samples [from, to), clipped to the signal.
double rmslevel(const std::vector<float>& x, double fromseconds, double toseconds);
// Largest RMS over windows of `window` seconds (hop of a quarter window): how loud the
// note's loudest moment is, for short and long sounds alike.
double momentarylevel(const std::vector<float>& x, double window = 0.05);
// Largest magnitude of the mean of x over windows of `window` seconds: a DC offset, or a
// wobble far below hearing (two operators beating at a ratio of 1 : 1 make one).
double offsetlevel(const std::vector<float>& x, double window = 0.05);
// Amplitude as dB (full scale 1.0 = 0 dB); silence gives -200.
double decibels(double amplitude);
// True when any sample of either channel is NaN or infinite.
bool hasnonfinite(const renderednote& n);

// Spectrum of x over `length` seconds from `from` (Hann window, radix-2 size): power per bin,
// bin k at k * 44100 / size Hz.
struct spectrum {
  std::vector<double> power;
  double binhz = 0.0;
};
spectrum powerspectrum(const std::vector<float>& x, double fromseconds, double lengthseconds);
// Power-weighted mean frequency in Hz, from `lowhz` up (ignores DC and rumble below it).
double spectralcentroid(const spectrum& s, double lowhz = 20.0);

// Strongest local maxima of the spectrum (at most `count`, each at least `floordb` dB below
// the strongest), by frequency. Peaks are placed by parabolic interpolation.
struct spectralpeak {
  double hz = 0.0;
  double db = 0.0;
};
std::vector<spectralpeak> spectralpeaks(const spectrum& s, int count, double floordb = 40.0,
                                        double lowhz = 30.0);
// How far the strong partials lie from a harmonic series: the power-weighted mean distance
// of each peak from the nearest whole multiple of the lowest strong peak, in fractions of that
// peak's frequency (0: harmonic; 0.5: halfway between harmonics).
double inharmonicity(const std::vector<spectralpeak>& peaks);

// Short-time power in dB: frames of `hop` samples, each a vector of bins (window 2048).
struct spectrogram {
  std::vector<std::vector<float>> frames;  // dB per bin, bins 0..1023
  double binhz = 0.0;
  double framesecs = 0.0;
};
spectrogram makespectrogram(const std::vector<float>& x, int hop = 512);

}  // namespace synth
