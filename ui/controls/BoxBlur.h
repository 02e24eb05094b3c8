#pragma once
// A small box blur for soft text shadows; cheaper and more predictable than
// rendering through a graphics scene for a label-sized image.

class QImage;

// Blurs every channel of the image in place with a (2 * radius + 1) square
// box. The image is converted to premultiplied ARGB first so that colour does
// not bleed out of transparent pixels.
void boxBlur(QImage& image, int radius);
