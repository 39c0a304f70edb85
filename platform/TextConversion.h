#pragma once
// Text between the layer's 8-bit IString and Qt: one byte per character both
// ways (Latin-1), so that offsets agree.

#include "platform/IString.h"

#include <QString>

QString toQString(const IString& text);
IString toIString(const QString& text);
// A text of the resources; none stored gives the empty text.
QString storedText(const char* stored);
// A stored control or menu text: "~" marks the mnemonic, a literal "&" stays literal.
QString mnemonicText(const char* stored);
