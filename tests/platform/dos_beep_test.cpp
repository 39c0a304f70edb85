#include "platform/DosBeep.h"
#include "platform/ToneGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

QAudioFormat format(int rate, int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat result;
    result.setSampleRate(rate);
    result.setChannelCount(channels);
    result.setSampleFormat(sampleFormat);
    return result;
}

std::vector<qint16> int16Samples(const QByteArray& bytes)
{
    std::vector<qint16> samples(std::size_t(bytes.size()) / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    return samples;
}

int signChanges(const std::vector<qint16>& samples)
{
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        changes += (samples[i - 1] < 0) != (samples[i] < 0);
    return changes;
}

TEST(ToneSamples, HaveTheFrequencyAndTheLengthAsked)
{
    const QByteArray tone = toneSamples(format(8000, 1, QAudioFormat::Int16), 440.0, 500);
    const std::vector<qint16> samples = int16Samples(tone);
    ASSERT_EQ(samples.size(), 4000u);
    // 440 periods a second, two sign changes each, over half a second.
    EXPECT_NEAR(signChanges(samples), 440, 3);
}

TEST(ToneSamples, FillEveryChannelAlike)
{
    const std::vector<qint16> samples = int16Samples(toneSamples(format(8000, 2, QAudioFormat::Int16), 750.0, 20));
    ASSERT_EQ(samples.size(), 320u);
    for (std::size_t frame = 0; frame < samples.size(); frame += 2)
        ASSERT_EQ(samples[frame], samples[frame + 1]) << "frame " << frame / 2;
}

TEST(ToneSamples, StartAndEndQuietly)
{
    const std::vector<qint16> samples = int16Samples(toneSamples(format(44100, 1, QAudioFormat::Int16), 200.0, 200));
    EXPECT_LT(std::abs(samples.front()), 100);
    EXPECT_LT(std::abs(samples.back()), 100);
}

TEST(ToneSamples, SizeFollowsTheSampleFormat)
{
    EXPECT_EQ(toneSamples(format(1000, 1, QAudioFormat::Float), 100.0, 100).size(), 400);
    EXPECT_EQ(toneSamples(format(1000, 1, QAudioFormat::UInt8), 100.0, 100).size(), 100);
    EXPECT_TRUE(toneSamples(format(1000, 1, QAudioFormat::Int16), 100.0, 0).isEmpty());
}

TEST(DosBeep, ReturnsAtOnceAndNeverFails)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(DosBeep(440, 500));
    EXPECT_NO_THROW(DosBeep(0, 60));
    EXPECT_NO_THROW(DosBeep(100000, 60));
    EXPECT_NO_THROW(DosBeep(750, 0));
    EXPECT_LT(clock.elapsed(), 1000) << "the tone plays on while the caller goes on";
}

TEST(DosBeep, CanBeCalledFromAnotherThread)
{
    std::unique_ptr<QThread> thread(QThread::create([] { DosBeep(200, 200); }));
    thread->start();
    EXPECT_TRUE(thread->wait(2000));
    QCoreApplication::processEvents();
}

}  // namespace
