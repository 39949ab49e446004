#pragma once
// Reading rendered sound: how loud a stretch is and where its partials lie,
// by a Hann-windowed FFT.

#include <span>
#include <vector>

namespace sonorix::sound::test {

// Root mean square of the samples.
double rms(std::span<const float> samples);

struct Partial {
    double frequency = 0;  // hertz, refined between bins; 0 for silence
    double magnitude = 0;
};

class Partials {
public:
    Partials(std::span<const float> samples, double sampleRate);

    // The strongest peak of the frequency content between low and high hertz.
    Partial strongest(double low, double high) const;

private:
    std::vector<double> magnitudes_;
    double binWidth_;
};

// Twelve-tone equal temperament, A4 = 440 Hz.
double frequencyOf(int key);

// The distance from one frequency to another in semitones.
double semitones(double from, double to);

// One magnitude against another, in decibels.
double decibels(double magnitude, double reference);

}  // namespace sonorix::sound::test
