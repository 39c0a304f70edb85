#pragma once

#include <QByteArray>

// Bytes that do not read as a profile, the same at every call: a save
// replaces them by a new one.
QByteArray garbageProfile();
