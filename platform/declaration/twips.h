#pragma once

#include <QRect>
#include <QtMath>

namespace fabro {

// Places and sizes are stored in twips; at 96 dpi a pixel is 15 twips.
// Qt's logical pixels already follow the screen's scaling, so the
// conversion stays fixed.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const
    {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    }
};

} // namespace fabro
