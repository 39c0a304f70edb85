#pragma once

#include <QAudioFormat>
#include <QByteArray>

// Samples of a sine tone in the given format (every channel the same),
// with short fades so that it starts and stops without a click.
QByteArray toneSamples(const QAudioFormat& format, double frequency, int durationMs);
