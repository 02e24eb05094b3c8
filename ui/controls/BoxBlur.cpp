/*
 * Softens an image in place by averaging each pixel with its neighbours within the radius: every
 * row is blurred first, then every column of that result, which together give the square box. One
 * scratch buffer is shared by all the lines.
 */
#include "BoxBlur.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One pass along a line of pixels; step is the distance between neighbours.
void blurLine(QRgb* first, int count, int step, int radius, std::vector<QRgb>& scratch)
{
    // The line is copied out first, so every sum reads the unblurred pixels and not ones this loop
    // has already written.
    scratch.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[i] = first[i * step];
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        std::array<int, 4> sum{};
        for (int k = i - radius; k <= i + radius; ++k) {
            if (k < 0 || k >= count)
                continue;  // pixels beyond the edge count as transparent
            const QRgb p = scratch[k];
            sum[0] += qAlpha(p);
            sum[1] += qRed(p);
            sum[2] += qGreen(p);
            sum[3] += qBlue(p);
        }
        // The divisor is always the full window, so edge pixels darken and fade; with radius 1 an
        // end pixel becomes the sum of two pixels divided by 3.
        first[i * step] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
    }
}

} // namespace

void boxBlur(QImage& image, int radius)
{
    if (radius <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    // Row stride in pixels, which may differ from the width; it is the step between vertical
    // neighbours in the column pass.
    const int stride = image.bytesPerLine() / int(sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> scratch;
    for (int y = 0; y < height; ++y)
        blurLine(pixels + y * stride, width, 1, radius, scratch);
    for (int x = 0; x < width; ++x)
        blurLine(pixels + x, height, stride, radius, scratch);
}
