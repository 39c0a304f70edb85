#pragma once

// A rectangle in Qt coordinates (y downward); right is left plus width,
// bottom is top plus height.
class IRectangle {
public:
    IRectangle() = default;
    IRectangle(int left, int top, int right, int bottom) : left_(left), top_(top), right_(right), bottom_(bottom) {}

    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }
    int width() const { return right_ - left_; }
    int height() const { return bottom_ - top_; }

    friend bool operator==(const IRectangle&, const IRectangle&) = default;

private:
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};
