#pragma once

// Sounds a tone of this frequency (hertz) and duration (milliseconds) on the
// default audio output without waiting for it; the desktop's plain beep
// where there is no audio output. Never fails. Callable from any thread.
void DosBeep(unsigned long frequency, unsigned long duration);
