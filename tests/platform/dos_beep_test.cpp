#include "platform/DosBeep.h"
#include "platform/MainThreadCall.h"
#include "platform/ToneGenerator.h"

#include <QApplication>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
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

// A sound server of the test's own whose one output plays into nothing, so
// that a tone takes its time as on a desktop, without a sound.
class SilentAudioServer {
public:
    SilentAudioServer()
    {
        const QString socket = directory.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", directory.path());
        environment.insert("XDG_RUNTIME_DIR", directory.path());
        server.setProcessEnvironment(environment);
        // Left behind by a test that crashed, it ends once it has had no client for a minute.
        server.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=60", "--use-pid-file=no",
                                    "--disable-shm=yes", "--load=module-null-sink",
                                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        const auto listens = [&] { return QFileInfo::exists(socket); };
        const auto ended = [&] { return server.state() == QProcess::NotRunning; };
        running = QTest::qWaitFor([&] { return listens() || ended(); }, 30000) && listens();
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    }
    ~SilentAudioServer()
    {
        server.terminate();
        server.waitForFinished();
    }

    bool running = false;

private:
    QTemporaryDir directory;
    QProcess server;
};

class Tones : public testing::Test {
protected:
    static void SetUpTestSuite() { audio = std::make_unique<SilentAudioServer>(); }
    static void TearDownTestSuite() { audio.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(audio->running) << "pulseaudio, which tools/setup.sh installs, did not start";
        ASSERT_FALSE(QMediaDevices::defaultAudioOutput().isNull());
    }

    static std::unique_ptr<SilentAudioServer> audio;
};

std::unique_ptr<SilentAudioServer> Tones::audio;

using Sinks = std::vector<QPointer<QAudioSink>>;

// The audio sinks of the tones that sound now: the tone player keeps each
// under the application until its tone has played.
Sinks soundingTones()
{
    Sinks sinks;
    for (QAudioSink* sink : qApp->findChildren<QAudioSink*>())
        sinks.emplace_back(sink);
    return sinks;
}

// Runs a message loop until the sinks have gone, or for 30 seconds at most.
// A sink must go in the loop's own order of events: deleted ahead of events
// still posted to it, as QTest::qWaitFor may do, it crashes in the sound
// library. Its destructor runs the loop too, so the check reads no object tree.
bool havePlayed(const Sinks& sinks)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (std::all_of(sinks.begin(), sinks.end(), [](const auto& sink) { return sink.isNull(); }))
            loop.quit();
    });
    check.start(10);
    QTimer::singleShot(30000, &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

TEST_F(Tones, CallReturnsWhileItsToneStillPlays)
{
    DosBeep(440, 500);

    const Sinks sinks = soundingTones();
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks.front()->state(), QAudio::ActiveState);
    EXPECT_TRUE(havePlayed(sinks));
}

TEST_F(Tones, RequestsOutOfRangeNeverFail)
{
    EXPECT_NO_THROW(DosBeep(0, 60));
    EXPECT_NO_THROW(DosBeep(100000, 60));
    EXPECT_NO_THROW(DosBeep(750, 0));
    const Sinks sinks = soundingTones();
    EXPECT_EQ(sinks.size(), 2u) << "a tone of no length is none";
    EXPECT_TRUE(havePlayed(sinks));
}

TEST_F(Tones, CallFromAnotherThreadReturnsWithItsToneQueuedForTheMainThread)
{
    std::unique_ptr<QThread> thread(QThread::create([] { DosBeep(200, 200); }));
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(30000)));
    EXPECT_TRUE(soundingTones().empty()) << "the main thread has not served the call yet";

    const QDeadlineTimer deadline(30000);
    serveMainThreadCallsUntil([&] { return !soundingTones().empty() || deadline.hasExpired(); });
    const Sinks sinks = soundingTones();
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks.front()->state(), QAudio::ActiveState);
    EXPECT_TRUE(havePlayed(sinks));
}

}  // namespace
