/*
 * Computes a sine tone frame by frame as a double, then encodes each value in the requested sample
 * format, once per channel, into one interleaved buffer.
 */
#include "platform/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Expects a value from -1 to 1; memcpy lets the sample go to any byte position, aligned or not.
void writeSample(char* to, QAudioFormat::SampleFormat format, double value)
{
    switch (format) {
    case QAudioFormat::UInt8: {
        // Silence sits in the middle of the unsigned range: 0 gives 128, -1 gives 1 and 1 gives
        // 255.
        const auto sample = static_cast<unsigned char>(std::lround(127.5 + value * 127.0));
        std::memcpy(to, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Int16: {
        const auto sample = static_cast<qint16>(std::lround(value * 32767.0));
        std::memcpy(to, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Int32: {
        const auto sample = static_cast<qint32>(std::lround(value * 2147483647.0));
        std::memcpy(to, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Float: {
        const auto sample = static_cast<float>(value);
        std::memcpy(to, &sample, sizeof sample);
        break;
    }
    default:
        break;
    }
}

}  // namespace

QByteArray toneSamples(const QAudioFormat& format, double frequency, int durationMs)
{
    const int rate = format.sampleRate();
    const int channels = format.channelCount();
    const int sampleBytes = format.bytesPerSample();
    if (rate <= 0 || channels <= 0 || sampleBytes <= 0 || durationMs <= 0)
        return {};
    // Multiplying before dividing keeps the precision: 44100 Hz for 250 ms gives 11025 frames. A
    // part of a frame is dropped.
    const qsizetype frames = qsizetype(rate) * durationMs / 1000;
    const double fadeFrames = std::max(1.0, rate * 0.005);
    QByteArray samples(frames * channels * sampleBytes, '\0');
    char* to = samples.data();
    for (qsizetype frame = 0; frame < frames; ++frame) {
        // The smallest of the three wins: full level, fade-in or fade-out. At 8000 Hz a fade takes
        // 40 frames, so the first and the last frame are both scaled by 1/40; a tone shorter than
        // two fades may never reach full level.
        const double fade = std::min({1.0, (frame + 1) / fadeFrames, (frames - frame) / fadeFrames});
        const double value = 0.5 * fade * std::sin(2.0 * std::numbers::pi * frequency * double(frame) / rate);
        for (int channel = 0; channel < channels; ++channel, to += sampleBytes)
            writeSample(to, format.sampleFormat(), value);
    }
    return samples;
}
