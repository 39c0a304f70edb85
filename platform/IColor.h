#pragma once

class QColor;

// A colour as red, green and blue. The named colours carry the numbers of
// the program's colour table; a number outside it gives black.
class IColor {
public:
    // A fixed type, so that a number outside the names is a value too.
    enum Color : int {
        white,
        blue,
        red,
        pink,
        green,
        cyan,
        yellow,
        black,
        darkGray,
        darkBlue,
        darkRed,
        darkPink,
        darkGreen,
        darkCyan,
        brown,
        paleGray
    };

    IColor(Color color);
    IColor(unsigned char red, unsigned char green, unsigned char blue) : red_(red), green_(green), blue_(blue) {}

    unsigned char redMix() const { return red_; }
    unsigned char greenMix() const { return green_; }
    unsigned char blueMix() const { return blue_; }

    QColor asQColor() const;
    static IColor fromQColor(const QColor& color);

    friend bool operator==(const IColor&, const IColor&) = default;

private:
    unsigned char red_ = 0;
    unsigned char green_ = 0;
    unsigned char blue_ = 0;
};
