#pragma once
// Picture files made byte by byte for the loaders' tests: a small good JPEG, and the
// same with a header that claims another size; a bitmap header that claims a size.
// Also what a death test's child needs to run such a file safely.
#include <QByteArray>

namespace testing_support {

// A JPEG of width × height pixels in a pattern of colours.
QByteArray smallJpeg(int width, int height);
// The JPEG with the size in its frame header replaced; the picture data stay as they were.
QByteArray withJpegSize(QByteArray jpeg, int width, int height);
// A bitmap file whose header claims width × height pixels, followed by a few pixels only.
QByteArray bitmapClaiming(int width, int height);

// Death tests re-run the test binary up to the statement rather than fork a process
// whose threads are running.
void useReRunDeathTests();
// Caps the memory this process may take (meant for a death test's child), so that an
// unchecked allocation fails there at once instead of taking the machine's memory.
void capMemory(unsigned long long bytes = 1ull << 30);

}  // namespace testing_support
