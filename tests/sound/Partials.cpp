/*
 * Measures rendered samples: their level directly, their frequency content through one transform.
 * Constructing a Partials windows and pads the samples, runs fft and keeps the lower half of the
 * magnitudes with the bin width; strongest then just reads these, so one object can answer for
 * many bands. The magnitudes are not scaled by the stretch's length, so compare them between
 * stretches of equal length.
 */
#include "tests/sound/Partials.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace sonorix::sound::test {

namespace {

// In place, radix 2; the size is a power of two.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Bit-reversed order, j counting from its top bit down: for n = 8 it runs 4, 2, 6, 1, 5, 3, 7.
    // The test i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

double rms(std::span<const float> samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

Partials::Partials(std::span<const float> samples, double sampleRate)
{
    // Zero-padded to at least four times the stretch, so the bins are fine
    // enough to place a low bass note within a semitone.
    std::size_t n = 2;
    while (n < 4 * samples.size())
        n <<= 1;
    std::vector<std::complex<double>> bins(n);
    // A single sample would otherwise divide zero by zero in the window.
    const double last = samples.size() > 1 ? static_cast<double>(samples.size() - 1) : 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / last);
        bins[i] = samples[i] * hann;
    }
    fft(bins);
    magnitudes_.resize(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k)
        magnitudes_[k] = std::abs(bins[k]);
    binWidth_ = sampleRate / static_cast<double>(n);
}

Partial Partials::strongest(double low, double high) const
{
    // Leaving out bin 0 and the last bin gives the peak two neighbours for the parabola, and frees
    // 0 to mean that none was found.
    const auto first = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(low / binWidth_)));
    const auto end = std::min(magnitudes_.size() - 1, static_cast<std::size_t>(high / binWidth_) + 1);
    std::size_t peak = 0;
    for (std::size_t k = first; k < end; ++k) {
        if (magnitudes_[k] > (peak == 0 ? 0 : magnitudes_[peak]))
            peak = k;
    }
    if (peak == 0)
        return {};
    // A parabola through the logarithms of the peak and its neighbours.
    const double a = std::log(magnitudes_[peak - 1] + 1e-30);
    const double b = std::log(magnitudes_[peak]);
    const double c = std::log(magnitudes_[peak + 1] + 1e-30);
    const double denominator = a - 2 * b + c;
    // Logarithms of -1, 0 and -0.5 give 0.17 of a bin towards the stronger neighbour. The clamp
    // matters when the peak is merely the band's edge on a slope.
    const double offset = denominator != 0 ? std::clamp(0.5 * (a - c) / denominator, -0.5, 0.5) : 0;
    return {(static_cast<double>(peak) + offset) * binWidth_, magnitudes_[peak]};
}

double frequencyOf(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

double semitones(double from, double to) { return 12.0 * std::log2(to / from); }

// Ten times the reference gives 20, an equal magnitude 0.
double decibels(double magnitude, double reference) { return 20.0 * std::log10(magnitude / reference); }

}  // namespace sonorix::sound::test
