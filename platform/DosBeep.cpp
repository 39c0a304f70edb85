/*
 * Plays a tone without holding up the caller. DosBeep limits the request and brings it to the main
 * thread, where playTone makes the samples, starts an audio sink on them and returns. The buffer
 * is the sink's parent, so deleting the buffer frees both.
 */
#include "platform/DosBeep.h"
#include "platform/MainThreadCall.h"
#include "platform/ToneGenerator.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>

namespace {

// Bounds that keep every request a short, audible tone.
constexpr unsigned long lowestFrequency = 37;
constexpr unsigned long highestFrequency = 20000;
constexpr unsigned long longestDuration = 10000;

QAudioFormat toneFormat(const QAudioDevice& device)
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // toneSamples gets the format chosen here, so samples and sink agree even on the fallback.
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

void playTone(unsigned long frequency, unsigned long duration)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        QApplication::beep();
        return;
    }
    const QAudioFormat format = toneFormat(device);
    // As a child of qApp the buffer goes with the application if a tone is still playing then.
    auto* buffer = new QBuffer(qApp);
    buffer->setData(toneSamples(format, double(frequency), int(duration)));
    buffer->open(QIODevice::ReadOnly);
    auto* sink = new QAudioSink(device, format, buffer);
    // The sink and its samples go when the tone has played, or could not play.
    QObject::connect(sink, &QAudioSink::stateChanged, buffer, [buffer](QAudio::State state) {
        // The sink turns idle when the buffer runs out. Deletion is deferred because the sink, a
        // child of the buffer, is still sending this signal.
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            buffer->deleteLater();
    });
    sink->start(buffer);
    if (sink->error() == QAudio::OpenError) {
        QApplication::beep();
        buffer->deleteLater();
    }
}

}  // namespace

void DosBeep(unsigned long frequency, unsigned long duration)
{
    if (!qApp || duration == 0)
        return;
    // A frequency of 0 becomes 37 and one of 50000 becomes 20000.
    frequency = std::clamp(frequency, lowestFrequency, highestFrequency);
    duration = std::min(duration, longestDuration);
    if (QThread::currentThread() == qApp->thread())
        playTone(frequency, duration);
    else
        postToMainThread([frequency, duration] { playTone(frequency, duration); });
}
