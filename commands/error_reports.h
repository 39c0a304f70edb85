#pragma once
// The message boxes of a command whose input the engine cannot take.

#include <cstdint>

class IMultiLineEdit;

void reportMissingExpression();
// Moves the cursor to the line, shows the message for the engine's result
// code, then selects the error place, found from the engine's read position.
void reportExpressionError(IMultiLineEdit& edit, unsigned long lineNumber, int resultCode, std::uint32_t errorReadPos);
